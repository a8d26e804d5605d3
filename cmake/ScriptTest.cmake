# tablor_add_script_test(NAME COMMAND interpreter script args...
#                        [LABELS l...] [TIMEOUT seconds] [ENVIRONMENT v=x...]
#                        [RUN_SERIAL])
# A shell, Python or node script as a ctest test; the timeout defaults to
# 120 s. Every script test gets the LeakSanitizer suppressions of
# tests/desktop/lsan.supp, which the asan preset's builds read.
function(tablor_add_script_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "RUN_SERIAL" "TIMEOUT" "COMMAND;LABELS;ENVIRONMENT")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  set(environment "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/desktop/lsan.supp"
                  ${arg_ENVIRONMENT})
  add_test(NAME ${name} COMMAND ${arg_COMMAND})
  set_tests_properties(${name} PROPERTIES
    LABELS "${arg_LABELS}" TIMEOUT ${arg_TIMEOUT} ENVIRONMENT "${environment}")
  if(arg_RUN_SERIAL)
    set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
  endif()
endfunction()
