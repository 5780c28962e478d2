# GNU libunistring, which ships no pkg-config file on Debian.
#
# Defines Unistring_FOUND and the imported target Unistring::Unistring.
# Set Unistring_USE_STATIC_LIBS to link the static archive instead of the
# shared library (glibc provides the iconv it needs).
find_path(Unistring_INCLUDE_DIR unicase.h)
if(Unistring_USE_STATIC_LIBS)
    find_library(Unistring_STATIC_LIBRARY NAMES libunistring.a)
    set(Unistring_LIBRARY "${Unistring_STATIC_LIBRARY}")
else()
    find_library(Unistring_SHARED_LIBRARY NAMES unistring)
    set(Unistring_LIBRARY "${Unistring_SHARED_LIBRARY}")
endif()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Unistring REQUIRED_VARS Unistring_LIBRARY Unistring_INCLUDE_DIR)

if(Unistring_FOUND AND NOT TARGET Unistring::Unistring)
    add_library(Unistring::Unistring UNKNOWN IMPORTED)
    set_target_properties(Unistring::Unistring PROPERTIES
        IMPORTED_LOCATION "${Unistring_LIBRARY}"
        INTERFACE_INCLUDE_DIRECTORIES "${Unistring_INCLUDE_DIR}")
endif()
mark_as_advanced(Unistring_INCLUDE_DIR Unistring_STATIC_LIBRARY Unistring_SHARED_LIBRARY)
