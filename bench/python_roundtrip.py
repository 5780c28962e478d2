"""Loads the JSON document and writes it back as JSON or YAML (libyaml dumper):
the same work as the generator's rendering, done the usual scripted way."""
import json
import sys

import yaml


def main() -> None:
    path, form = sys.argv[1], sys.argv[2]
    with open(path, encoding="utf-8") as source:
        document = json.load(source)
    if form == "json":
        text = json.dumps(document, indent=2, ensure_ascii=False)
    else:
        text = yaml.dump(document, Dumper=yaml.CSafeDumper, sort_keys=False, allow_unicode=True,
                         default_flow_style=False, width=2**30)
    sys.stdout.write(text)
    sys.stdout.write("\n")


if __name__ == "__main__":
    main()
