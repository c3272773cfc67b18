# A capture reads a browser's accessible tree within a fixed time (its read budget), and after one that
# ran out of it the assistant offers nothing, as a password field may hold the focus. A browser is a dozen
# processes of its own: these runs take the machine alone, as a user's desktop gives the browser its
# processors, not fifteen other test programs at once.
set_tests_properties(
  "AssistantPanelRun.AWordPickedOnAChromiumPageReachesTheEndpointExactly"
  "AssistantPanelRun.AWordAfterAnEmojiInAChromiumTextareaReachesTheEndpointExactly"
  "AssistantPanelRun.AWordAfterAnEmojiInAFirefoxTextareaReachesTheEndpointExactly"
  "AssistantPanelRun.APasswordSelectedInChromiumIsNeverOfferedAfterAPlainClick"
  PROPERTIES RUN_SERIAL TRUE)
