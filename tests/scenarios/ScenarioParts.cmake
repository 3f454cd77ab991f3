# SCENARIO_PARTS: the processes a scenario runs as. A script with a second part in
# relaunch/<same name> is the game started again: the second part runs after it in a new process
# on the data directory the first left.
get_filename_component(_dir ${SCRIPT} DIRECTORY)
get_filename_component(_name ${SCRIPT} NAME)
set(SCENARIO_PARTS ${SCRIPT})
if(EXISTS ${_dir}/relaunch/${_name})
  list(APPEND SCENARIO_PARTS ${_dir}/relaunch/${_name})
endif()
