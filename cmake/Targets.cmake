# How libraries and programs are declared. Every source file under a target's folder belongs to it.

set(ORVANTA_COMMON_HEADERS
    <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <string> <unordered_map> <variant> <vector>
    <QDateTime> <QDebug> <QDir> <QHash> <QImage> <QObject> <QPainter> <QPainterPath> <QRectF> <QRegularExpression>
    <QStringList> <QTransform> <QUrl>)

# One precompiled header serves all targets; for that they are all compiled with the same definitions.
function(orvanta_precompile target)
    if(NOT TARGET orvanta_precompiled)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
        add_library(orvanta_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
        target_link_libraries(orvanta_precompiled PRIVATE Qt6::Gui)
        target_precompile_headers(orvanta_precompiled PRIVATE ${ORVANTA_COMMON_HEADERS})
    endif()
    target_precompile_headers(${target} REUSE_FROM orvanta_precompiled)
endfunction()

function(orvanta_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# orvanta_layer(<name> <libraries>...) makes the library orvanta_<name> from the current folder.
function(orvanta_layer name)
    orvanta_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|/plugin/")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
    add_library(orvanta_${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_include_directories(orvanta_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(orvanta_${name} PUBLIC ${ARGN})
    orvanta_precompile(orvanta_${name})
endfunction()
