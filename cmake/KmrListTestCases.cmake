# Writes the GoogleTest cases of a test executable, one "Suite.Case" a line (the filter that runs that
# case alone), after each link of it. Run as a script:
#   cmake -D EXECUTABLE=<test executable> -D OUTPUT=<list file> -P KmrListTestCases.cmake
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
set(cases "")
set(suite "")
foreach(line IN LISTS lines)
    string(REGEX REPLACE " *#.*$" "" line "${line}")
    if(line MATCHES "^  ([^ ]+)$")
        string(APPEND cases "${suite}.${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^([^ ]+)\\.$")
        set(suite "${CMAKE_MATCH_1}")
    endif()
endforeach()
if(cases STREQUAL "")
    message(FATAL_ERROR "${EXECUTABLE} lists no test case")
endif()

file(WRITE "${OUTPUT}" "${cases}")
