# The bot plays every level of the build headless with the solver's moves as touches; it passes
# only when every level was won and the game did after every move what the solver said.
add_test(NAME autoplay.levels COMMAND pairhop --headless --autoplay)
set_tests_properties(autoplay.levels PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
