# Every library comes from the system; scripts/packages.txt names the Debian packages.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Network Multimedia PrintSupport Svg Pdf)
find_package(Qt6Keychain REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(ZLIB REQUIRED)
find_package(ZXing REQUIRED)
find_package(Boost REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
# Where the system has it, the font configuration is read before the application object exists.
pkg_check_modules(FONTCONFIG IMPORTED_TARGET fontconfig)

if(BUILD_TESTING)
    find_package(Qt6 6.4 REQUIRED COMPONENTS Test HttpServer)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
endif()
