# pairhop in the window under the offscreen driver: --frames with --screenshot, and the screenshot
# command of a scenario, each must exit 0 and leave its PNG (in the data folder, unless the run
# allows any path). -DPAIRHOP= -DSCRIPT= -DOUTSIDE= -DOUT=
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${PAIRHOP} --data-dir ${OUT}/data --scene Level01 --frames 5
                        --screenshot ${OUT}/frames.png
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT EXISTS ${OUT}/frames.png)
  message(FATAL_ERROR "pairhop --frames 5 --screenshot: exit ${rc}, no ${OUT}/frames.png")
endif()
# A script's relative paths count from the data folder.
execute_process(COMMAND ${PAIRHOP} --data-dir ${OUT}/data --seed 1 --script ${SCRIPT}
                WORKING_DIRECTORY ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT EXISTS ${OUT}/data/scripted.png)
  message(FATAL_ERROR "pairhop --script with screenshot: exit ${rc}, no ${OUT}/data/scripted.png")
endif()
# The window took the size the script's `screen` asked for: the PNG header says 360 x 780.
file(READ ${OUT}/data/phone.png header LIMIT 24 HEX)
string(SUBSTRING "${header}" 32 16 size)
if(NOT size STREQUAL "000001680000030c")
  message(FATAL_ERROR "screen 360 780 in the window: the picture's IHDR size is ${size}")
endif()
# A path out of the data folder is a wrong command, and nothing is written; --allow-paths lets
# the script write there.
execute_process(COMMAND ${PAIRHOP} --data-dir ${OUT}/data --script ${OUTSIDE}
                WORKING_DIRECTORY ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 2 OR EXISTS ${OUT}/outside.png)
  message(FATAL_ERROR "a screenshot out of the data folder: exit ${rc} (2 expected)")
endif()
execute_process(COMMAND ${PAIRHOP} --data-dir ${OUT}/data --allow-paths --script ${OUTSIDE}
                WORKING_DIRECTORY ${OUT}/data RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT EXISTS ${OUT}/outside.png)
  message(FATAL_ERROR "a screenshot out of the data folder with --allow-paths: exit ${rc}")
endif()
# Headless there is nothing to save: the command is skipped and the script still passes.
execute_process(COMMAND ${PAIRHOP} --headless --data-dir ${OUT}/headless --script ${SCRIPT}
                WORKING_DIRECTORY ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR EXISTS ${OUT}/headless/scripted.png)
  message(FATAL_ERROR "headless screenshot command: exit ${rc}")
endif()
