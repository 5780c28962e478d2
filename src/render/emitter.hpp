#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

namespace render {

// The events of one walk over a tree: an object is begin_object, then a key
// and a value for each member, then end_object. A writer checks nothing of
// the order; the walk is trusted to be well formed.
class Emitter {
public:
    virtual ~Emitter() = default;

    virtual void begin_object() = 0;
    virtual void key(std::string_view name) = 0;
    virtual void end_object() = 0;
    virtual void begin_array() = 0;
    virtual void end_array() = 0;

    virtual void text(std::string_view value) = 0;
    virtual void signed_integer(std::int64_t value) = 0;
    virtual void unsigned_integer(std::uint64_t value) = 0;
    // Infinity and NaN are written as null, in every notation: JSON has no
    // number for them, and a document reads the same in both.
    void floating(double value) {
        if (std::isfinite(value))
            finite_floating(value);
        else
            null();
    }
    virtual void boolean(bool value) = 0;
    virtual void null() = 0;

protected:
    virtual void finite_floating(double value) = 0;
};

} // namespace render
