# What "cmake --install" lays down below its prefix, and the Debian package that scripts/package makes of it:
#
#     bin/zeboformobile              a link to the program
#     lib/zeboformobile/             the installation folder: the program and the files that it reads beside itself
#     etc/zeboformobile/config.xml   the configuration, which an upgrade keeps; in /etc when the prefix is /usr
#     share/                         the desktop entry and its icon
#
# The descriptor names the program's version, so unlike the configuration it is replaced with the program.

set(built ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
set(installation lib/${PROJECT_NAME})

install(TARGETS zeboformobile DESTINATION ${installation})
install(TARGETS DeviceCamera ZXingDecoder LibZipReader QtPdfPrinter DESTINATION ${installation}/extensions)
install(FILES ${built}/application.xml ${built}/version.json DESTINATION ${installation})
install(DIRECTORY ${built}/assets DESTINATION ${installation})
install(FILES assets/zeboformobile.desktop DESTINATION share/applications)
install(FILES assets/zeboformobile.svg DESTINATION share/icons/hicolor/scalable/apps)
install(CODE "set(configuration [[${built}/config.xml]])")
install(SCRIPT cmake/InstallLinks.cmake)

# Linked libraries are found by looking at the binaries. What is only loaded at run time stands in the package list.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS scripts/packages.txt)
file(READ scripts/packages.txt packages)
if(NOT packages MATCHES "# At run time[^\n]*\n([^#]+)")
    message(FATAL_ERROR "scripts/packages.txt has no section \"At run time\"")
endif()
string(REGEX MATCHALL "[^\n]+" run_time_packages ${CMAKE_MATCH_1})
list(JOIN run_time_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A keyring remembers the password; xdg-utils opens the page of an update.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring | kwalletmanager, xdg-utils")

file(CONFIGURE OUTPUT conffiles CONTENT "/etc/zeboformobile/config.xml\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/conffiles)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_PACKAGE_CONTACT "The ZeboForMobile maintainers")
set(CPACK_PACKAGE_DESCRIPTION "Waiters log in, open tables, order, send, print and check out. The bills stay on the
hotel's server, which is not part of this package.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
