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

# Precompiles the given headers for a target, in builds that compile file by file: a batched build
# parses them once per batch already, and a precompiled header would cost more than it saves.
function(corvandel_precompile_headers target)
    if(NOT CORVANDEL_UNITY)
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()

# One test executable per tests/ folder, run by ctest as one process: each process pays for
# starting Qt once. PCH lists the project headers that most of the folder's files include. COST,
# about the folder's seconds in the sanitized build, starts the long folders first where ctest has
# no times of its own yet (a fresh build, as in CI), so that none of them runs alone at the end.
function(corvandel_test_folder name)
    cmake_parse_arguments(ARG "WIDGETS" "COST" "LIBS;PCH" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    add_executable(${name} ${sources})
    if(ARG_WIDGETS)
        target_link_libraries(${name} PRIVATE test_support_widgets_main)
    else()
        target_link_libraries(${name} PRIVATE test_support_gui_main)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} test_support GTest::gtest GTest::gmock)
    # A batched folder is compiled whole, so two of its files that give a file-private helper the
    # same name clash at once, whatever files are added later.
    set_target_properties(${name} PROPERTIES UNITY_BUILD_BATCH_SIZE 0)
    # GoogleTest's and Qt's headers dominate each test file's compile time.
    corvandel_precompile_headers(${name}
        <gtest/gtest.h> <gmock/gmock.h> <QImage> <string> <vector> ${ARG_PCH})
    target_compile_definitions(${name} PRIVATE
        CORVANDEL_TEST_OUTPUT_DIR="${PROJECT_BINARY_DIR}/test-output")
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    if(ARG_COST)
        set_tests_properties(${name} PROPERTIES COST ${ARG_COST})
    endif()
    # The process reports its cases to test-results/, where scripts/test counts them.
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;GTEST_OUTPUT=xml:${PROJECT_BINARY_DIR}/test-results/${name}.xml")
endfunction()
