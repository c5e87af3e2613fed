# settings.json as a named pipe nobody writes to.
file(MAKE_DIRECTORY ${HOME_DIR}/config/spawnfield)
execute_process(COMMAND mkfifo ${HOME_DIR}/config/spawnfield/settings.json RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "mkfifo failed")
endif()
