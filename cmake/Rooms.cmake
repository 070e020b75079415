# Helpers shared by the rooms' build files.

# Adds every listed sub-folder of the current folder that has a CMakeLists.txt, in the given order,
# so rooms can land one by one.
function(corvandel_add_existing_subdirectories)
    foreach(dir IN LISTS ARGN)
        if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
            add_subdirectory(${dir})
        endif()
    endforeach()
endfunction()

# A room library: every .cpp of its folder, public headers included by path from src/.
function(corvandel_room name)
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
endfunction()

# One test executable per tests/ folder. ctest runs it as SHARDS processes (GoogleTest's own
# sharding) rather than one process per test: each process pays for starting Qt once. PCH lists the
# project headers that most of the folder's files include; they are parsed once for the folder.
function(corvandel_test_folder name)
    cmake_parse_arguments(ARG "WIDGETS" "SHARDS" "LIBS;PCH" ${ARGN})
    if(NOT ARG_SHARDS)
        set(ARG_SHARDS 1)
    endif()
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    add_executable(${name} ${sources})
    if(ARG_WIDGETS)
        target_link_libraries(${name} PRIVATE test_support_widgets_main)
    else()
        target_link_libraries(${name} PRIVATE test_support_gui_main)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} test_support GTest::gtest GTest::gmock)
    # GoogleTest's and Qt's headers dominate each test file's compile time.
    target_precompile_headers(${name} PRIVATE
        <gtest/gtest.h> <gmock/gmock.h> <QImage> <string> <vector> ${ARG_PCH})
    target_compile_definitions(${name} PRIVATE
        CORVANDEL_TEST_OUTPUT_DIR="${PROJECT_BINARY_DIR}/test-output")
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(shard RANGE ${last})
        set(test_name ${name})
        if(ARG_SHARDS GREATER 1)
            set(test_name ${name}.${shard})
        endif()
        add_test(NAME ${test_name} COMMAND ${name} --gtest_brief=1)
        # Each process reports its cases to test-results/, where scripts/test counts them.
        set_tests_properties(${test_name} PROPERTIES ENVIRONMENT
            "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard};GTEST_OUTPUT=xml:${PROJECT_BINARY_DIR}/test-results/${test_name}.xml")
    endforeach()
endfunction()
