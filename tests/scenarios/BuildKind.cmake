# BUILD_KIND: the option a scenario runs with. The suite plays the testers' build (--testers);
# a script whose first line is "# build: player" checks the player's build and gets none.
file(STRINGS ${SCRIPT} _first LIMIT_COUNT 1)
if(_first MATCHES "^# build: player")
  set(BUILD_KIND "")
else()
  set(BUILD_KIND "--testers")
endif()
