# Runs while installing, when the prefix is final: places the file that `configuration` names, and makes the links.

# Relative, so that it also holds in a staged or unpacked tree.
function(install_link link target)
    cmake_path(GET link PARENT_PATH folder)
    cmake_path(RELATIVE_PATH target BASE_DIRECTORY "${folder}")
    message(STATUS "Linking: $ENV{DESTDIR}${link}")
    file(MAKE_DIRECTORY "$ENV{DESTDIR}${folder}")
    file(CREATE_LINK "${target}" "$ENV{DESTDIR}${link}" SYMBOLIC)
    set(CMAKE_INSTALL_MANIFEST_FILES ${CMAKE_INSTALL_MANIFEST_FILES} "${link}" PARENT_SCOPE)
endfunction()

set(prefix "${CMAKE_INSTALL_PREFIX}")
if(prefix STREQUAL "/usr")
    set(settings /etc/zeboformobile)
else()
    set(settings "${prefix}/etc/zeboformobile")
endif()

if(EXISTS "$ENV{DESTDIR}${settings}/config.xml")
    message(STATUS "Keeping: $ENV{DESTDIR}${settings}/config.xml")
else()
    file(INSTALL "${configuration}" DESTINATION "${settings}")
endif()

install_link("${prefix}/lib/zeboformobile/config.xml" "${settings}/config.xml")
install_link("${prefix}/bin/zeboformobile" "${prefix}/lib/zeboformobile/zeboformobile")
