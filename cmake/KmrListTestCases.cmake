# Writes the GoogleTest cases of a test executable in batches, one batch a line: the filter that runs
# them in one process, "Suite.A:Suite.B:...", at most BATCH cases of one suite. Each start of a sanitized
# test process costs about a quarter of a second of processor time before its first case runs (loading
# and relocating it, registering its globals with the sanitizer, the toolkit's start), as much as many a
# case takes, so the cases of a suite share a few starts. Written after each link. Run as a script:
#   cmake -D EXECUTABLE=<test executable> -D OUTPUT=<list file> [-D BATCH=<n>] -P KmrListTestCases.cmake
# The executable lists its cases on the offscreen platform; a listing that fails fails the build.

set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(
    COMMAND "${EXECUTABLE}" --gtest_list_tests
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE errors
    RESULT_VARIABLE result
    TIMEOUT 300)
if(NOT result EQUAL 0)
    file(REMOVE "${OUTPUT}")
    message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${result}):\n${listing}${errors}")
endif()

# The listing: a suite line "Suite." (a parameterised one "Prefix/Suite.  # TypeParam = ..."), then its
# cases indented by two spaces ("Case" or "Case/0  # GetParam() = ...").
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
if(NOT BATCH)
    set(BATCH 1)
endif()
set(cases "")
set(batch "")
set(in_batch 0)
set(suite "")
# Ends the batch being gathered, if it holds a case.
macro(end_batch)
    if(in_batch GREATER 0)
        string(APPEND cases "${batch}\n")
        set(batch "")
        set(in_batch 0)
    endif()
endmacro()
foreach(line IN LISTS lines)
    string(REGEX REPLACE " *#.*$" "" line "${line}")
    if(line MATCHES "^  ([^ ]+)$")
        if(in_batch EQUAL BATCH)
            end_batch()
        endif()
        if(in_batch GREATER 0)
            string(APPEND batch ":")
        endif()
        string(APPEND batch "${suite}.${CMAKE_MATCH_1}")
        math(EXPR in_batch "${in_batch} + 1")
    elseif(line MATCHES "^([^ ]+)\\.$")
        end_batch()
        set(suite "${CMAKE_MATCH_1}")
    endif()
endforeach()
end_batch()
if(cases STREQUAL "")
    message(FATAL_ERROR "${EXECUTABLE} lists no test case")
endif()

file(WRITE "${OUTPUT}" "${cases}")
