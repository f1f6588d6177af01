# Helpers that every folder's CMakeLists uses, so that each library and test is declared alike.

set(DT_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
    # g++ 12 reports string copies it inlined at -O2 as overlapping or uninitialised where they
    # are not (its bugs 105329 and 105651); the debug and sanitizer builds keep both checks.
    $<$<CONFIG:Release>:-Wno-restrict -Wno-maybe-uninitialized>)

# dt_library(NAME SOURCES... [DEPS targets...]): one folder, one library.
function(dt_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(dt_${name} STATIC ${ARG_SOURCES})
    target_include_directories(dt_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(dt_${name} PRIVATE ${DT_WARNINGS})
    target_link_libraries(dt_${name} PUBLIC ${ARG_DEPS})
endfunction()

# dt_test(FOLDER NAME SOURCES... [DEPS targets...] [TIMEOUT seconds]): a GoogleTest binary
# labelled with its folder; a long run sets its own time limit.
function(dt_test folder name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPS" ${ARGN})
    set(target test_${folder}_${name})
    add_executable(${target} ${ARG_SOURCES})
    target_compile_options(${target} PRIVATE ${DT_WARNINGS})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
    include(GoogleTest)
    set(limit)
    if(ARG_TIMEOUT)
        set(limit TIMEOUT ${ARG_TIMEOUT})
    endif()
    gtest_discover_tests(${target} PROPERTIES LABELS ${folder} ${limit} DISCOVERY_TIMEOUT 60)
endfunction()

# dt_encrypt_asset(INPUT OUTPUT): OUTPUT is INPUT encrypted under the build's key, remade when
# either the input or the key changes (the key lives in the generated settings header).
function(dt_encrypt_asset input output)
    get_filename_component(input "${input}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    get_filename_component(output "${output}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
    add_custom_command(
        OUTPUT "${output}"
        COMMAND encrypt-data "${input}" "${output}"
        DEPENDS "${input}" encrypt-data ${CMAKE_BINARY_DIR}/generated/build/BuildSettings.h
        COMMENT "Encrypting ${input}"
        VERBATIM)
endfunction()

# dt_layouts(TARGET FILES...): packs a folder's layouts (QML) into the program under their path in
# the repository ("qrc:/src/items/ShopPanel.qml"), so that a layout's import of the shared parts
# ("../engine/ui") reads the same in the program and on disk, where qmllint checks it.
function(dt_layouts target)
    cmake_parse_arguments(ARG "" "" "FILES" ${ARGN})
    qt_add_resources(${target} "${target}_layouts" PREFIX "/" BASE "${PROJECT_SOURCE_DIR}" FILES ${ARG_FILES})
endfunction()
