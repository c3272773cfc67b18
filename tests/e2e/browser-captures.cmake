# A capture reads a browser's accessible tree within a fixed time (its read budget), and after one that
# ran out of it the assistant offers nothing, as a password field may hold the focus. A browser is a dozen
# processes of its own: these runs take the machine alone, as a user's desktop gives the browser its
# processors, not fifteen other test programs at once.
set_tests_properties(
  "AssistantPanelRun.AWordPickedOnAChromiumPageReachesTheEndpointExactly"
  "AssistantPanelRun.AWordAfterAnEmojiInAChromiumTextareaReachesTheEndpointExactly"
  "AssistantPanelRun.AWordAfterAnEmojiInAFirefoxTextareaReachesTheEndpointExactly"
  "AssistantPanelRun.APasswordSelectedInChromiumIsNeverOfferedAfterAPlainClick"
  "AssistantPanelRun.AWordPickedOnAFirefoxPageReachesTheEndpointExactly"
  PROPERTIES RUN_SERIAL TRUE)

# The program asks an input-method daemon with a bound of 500 ms per call, on the main thread at each
# focus switch. Beside fifteen other test programs Debian's fcitx5 answered a call later than that (1 of
# 20 switches, in one CI run of three); on a user's desktop the daemon is not starved so. These runs take
# the machine alone too.
set_tests_properties(
  "InputSourcesOnFcitx.AnApplicationRuleSwitchesTheInputMethodAtEveryFocusSwitchAndTheDefaultComesBack"
  PROPERTIES RUN_SERIAL TRUE)
