# movra_add_test(<name> SOURCES <files...> [LIBS <targets...>] [ENV <VAR=value...>])
# Builds one QtTest program and registers it with CTest. Every test gets its own
# XDG config and runtime directories so that tests running in parallel never
# share a data root or a single-instance lock.
function(movra_add_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS;ENV" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    movra_test_environment(${name} ${T_ENV})
endfunction()

# movra_test_environment(<test> [VAR=value...]): a private home for one CTest
# entry, and its time limit. The limit only ends a test that hangs: on a loaded
# machine a test takes several times its quiet time, and its own waits are for
# events, so no shorter limit is set per test.
function(movra_test_environment test)
    set(home ${CMAKE_BINARY_DIR}/testhome/${test})
    file(MAKE_DIRECTORY ${home}/config ${home}/runtime ${home}/data)
    file(CHMOD ${home}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set_tests_properties(${test} PROPERTIES ENVIRONMENT
        "XDG_CONFIG_HOME=${home}/config;XDG_RUNTIME_DIR=${home}/runtime;XDG_DATA_HOME=${home}/data;MOVRA_TEST_HOME=${home};QT_QPA_PLATFORM=xcb;${ARGN}"
        TIMEOUT 900)
endfunction()
