# How a folder becomes a target. A folder's files are its sources: adding a file needs no entry anywhere.

set(ZEBO_CORE_HEADERS <QDateTime> <QHash> <QList> <QMap> <QObject> <QPointer> <QString> <QStringList> <QUrl> <QVariant>
    <algorithm> <chrono> <functional> <memory> <optional> <stdexcept> <variant> <vector>)
set(ZEBO_WIDGET_HEADERS <QApplication> <QBoxLayout> <QIcon> <QLabel> <QLineEdit> <QMouseEvent> <QPainter> <QPixmap>
    <QWidget>)

# zebo_sources(<variable> <folder>): all C++ files below the folder.
function(zebo_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# zebo_layer(<folder> [WIDGETS] [PUBLIC <library>...] [PRIVATE <library>...]): the library zebo_<folder>.
function(zebo_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WIDGETS" "" "PUBLIC;PRIVATE")
    zebo_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|/platform/extensions/")
    add_library(zebo_${folder} STATIC ${sources})
    target_include_directories(zebo_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(zebo_${folder} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(zebo_${folder} PRIVATE ${ZEBO_CORE_HEADERS})
    if(arg_WIDGETS)
        target_precompile_headers(zebo_${folder} PRIVATE ${ZEBO_WIDGET_HEADERS})
    endif()
endfunction()

# zebo_extension(<name> <library>...): platform/extensions/<name>.cpp as a module that is loaded at its first use.
function(zebo_extension name)
    add_library(${name} MODULE platform/extensions/${name}.cpp)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${ARGN})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF PREFIX "" CXX_VISIBILITY_PRESET hidden
                          LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/extensions)
endfunction()

# zebo_tests(<folder> [WIDGETS] LINK <library>...): the program <folder>_tests, each of its tests one CTest process.
function(zebo_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WIDGETS" "" "LINK")
    zebo_sources(sources ${folder})
    set(target ${folder}_tests)
    add_executable(${target} ${sources} ${PROJECT_SOURCE_DIR}/tests/main.cpp)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_link_libraries(${target} PRIVATE test_support ${arg_LINK})
    target_precompile_headers(${target} PRIVATE ${ZEBO_CORE_HEADERS} <gmock/gmock.h>)
    if(arg_WIDGETS)
        target_link_libraries(${target} PRIVATE Qt6::Widgets Qt6::Test)
        target_precompile_headers(${target} PRIVATE ${ZEBO_WIDGET_HEADERS})
    endif()
    gtest_discover_tests(${target} TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
