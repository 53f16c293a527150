# The flags Debian builds its own packages with, every hardening feature on (dpkg-buildflags with
# DEB_BUILD_MAINT_OPTIONS=hardening=+all: stack protector, fortify, RELRO, immediate binding),
# plus stack-clash protection, which Debian 12's dpkg does not add yet: a frame larger than a
# page is then probed page by page, so it cannot jump over the guard page below the stack.
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
function(debian_build_flags variable flags_name)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${DPKG_BUILDFLAGS} --get ${flags_name}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${variable} "${value}" PARENT_SCOPE)
endfunction()
debian_build_flags(cppflags CPPFLAGS)
debian_build_flags(cflags CFLAGS)
debian_build_flags(cxxflags CXXFLAGS)
debian_build_flags(ldflags LDFLAGS)
string(APPEND CMAKE_C_FLAGS " ${cppflags} ${cflags} -fstack-clash-protection")
string(APPEND CMAKE_CXX_FLAGS " ${cppflags} ${cxxflags} -fstack-clash-protection")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${ldflags}")
