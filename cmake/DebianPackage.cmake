# The Debian package of the command, made by CPack from the install rules: `cpack --preset deb`
# after the app build writes build/app/generate-openapi_<version>_amd64.deb.
#
# The package takes the command and, instead of the plain manual page that `cmake --install`
# puts in place, what Debian asks of a package: the page compressed, the copyright file and the
# changelog. Those are a component of their own that only CPack installs.

# Debian package names are lower case and have no underscore.
set(debian_package_name generate-openapi)

# The changelog's newest entry is the version being packaged, and whoever signed it maintains
# the package.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^${debian_package_name} \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog: the newest entry is not version ${PROJECT_VERSION}; add one")
endif()
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog changelog_signature REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- (.*>)  .*$" "\\1" debian_maintainer "${changelog_signature}")

# gzip -9n: best compression and no name or time stamp in the header, so the same text always
# gives the same bytes, as Debian requires of compressed pages and changelogs.
find_program(GZIP_EXECUTABLE gzip REQUIRED)
set(debian_files_dir ${PROJECT_BINARY_DIR}/debian)
set(debian_compressed)
foreach(source_and_name IN ITEMS "man/generate_openapi.1|generate_openapi.1.gz" "packaging/changelog|changelog.gz")
    string(REPLACE "|" ";" source_and_name "${source_and_name}")
    list(GET source_and_name 0 source)
    list(GET source_and_name 1 name)
    add_custom_command(OUTPUT ${debian_files_dir}/${name}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${debian_files_dir}
        COMMAND sh -c "\"$0\" -9nc \"$1\" >\"$2\"" ${GZIP_EXECUTABLE}
                ${PROJECT_SOURCE_DIR}/${source} ${debian_files_dir}/${name}
        DEPENDS ${PROJECT_SOURCE_DIR}/${source}
        VERBATIM)
    list(APPEND debian_compressed ${debian_files_dir}/${name})
endforeach()
add_custom_target(debian_files ALL DEPENDS ${debian_compressed})

install(FILES ${debian_files_dir}/generate_openapi.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${debian_files_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${debian_package_name} COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${debian_package_name})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${debian_maintainer}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "OpenAPI description of the Mervane Developer API")
# lines of at most 80 characters, as lintian wants them
set(CPACK_PACKAGE_DESCRIPTION [[
generate_openapi writes the complete OpenAPI 3.1 description of the
Mervane Developer API, the local HTTP API that the Mervane App serves to
games and mods: chat completion, speech, images, video, sprites, 3D models,
embeddings, a game data store and compatibility endpoints.

It writes pretty JSON or block YAML, on standard output or into a file,
for API tools, code generators and documentation. It reads no files, no
configuration and no environment, and the same build always writes the
same bytes.]])
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# One package of the command and the Debian files; the plain manual page stays out.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL command debian)
# A static command needs no shared library, so the package depends on nothing, and lintian is
# told that the static link is meant; a dynamic one depends on what dpkg-shlibdeps finds it
# linked to.
if(GENERATE_OPENAPI_STATIC)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
            DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${debian_package_name}
            COMPONENT debian EXCLUDE_FROM_ALL)
else()
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
include(CPack)
