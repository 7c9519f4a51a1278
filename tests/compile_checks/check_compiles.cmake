# Builds compile_check_qt_widget_<call> for each call of CALLS: the first
# ("layer") must compile, every other must fail with an error that names
# the call as a missing or inaccessible member.
list(POP_FRONT CALLS layer)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target compile_check_qt_widget_${layer}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the layer's own calls do not compile:\n${output}")
endif()
foreach(call IN LISTS CALLS)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target compile_check_qt_widget_${call}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(result EQUAL 0)
    message(FATAL_ERROR "a call of ${call} on a layer control compiles")
  endif()
  # The compiler quotes the name with typographic or plain quotes.
  if(NOT output MATCHES "no member named [^ ]*${call}[^ a-zA-Z]|${call}[^ a-zA-Z]+ is (private|protected)")
    message(FATAL_ERROR "the call of ${call} fails for another reason:\n${output}")
  endif()
  message(STATUS "${call}: does not compile, as it should")
endforeach()
