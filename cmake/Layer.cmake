# nubrel_sources(<variable> <folder>...): every .cpp file in and below the folders.
function(nubrel_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# nubrel_precompile(<target> [<header>...]): the headers that nearly every source needs, parsed once for the target.
function(nubrel_precompile target)
    if(NUBREL_PRECOMPILE)
        target_precompile_headers(${target} PRIVATE <filesystem> <fmt/format.h> ${ARGN}
            ${PROJECT_SOURCE_DIR}/runtime/Event.h
            ${PROJECT_SOURCE_DIR}/runtime/Scheduler.h
            ${PROJECT_SOURCE_DIR}/runtime/TypeTable.h)
    endif()
endfunction()

# nubrel_layer(<target> [FOLDERS <folder>...] [PUBLIC <library>...] [PRIVATE <library>...]):
# a static library of the sources in the folders, by default the current one.
function(nubrel_layer target)
    cmake_parse_arguments(ARG "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    if(NOT ARG_FOLDERS)
        set(ARG_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    nubrel_sources(sources ${ARG_FOLDERS})
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    list(LENGTH sources count)
    if(count GREATER 15)
        nubrel_precompile(${target})
    endif()
endfunction()

# nubrel_tests(<name> <library>...): the program test-<name>, from the sources in and below the current folder.
function(nubrel_tests name)
    nubrel_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_executable(test-${name} ${sources})
    target_link_libraries(test-${name} PRIVATE ${ARGN} test_support GTest::gtest_main)
    nubrel_precompile(test-${name} <gmock/gmock.h>)
    gtest_discover_tests(test-${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
