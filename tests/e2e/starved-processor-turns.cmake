# The starvation runs keep the last processor busy, so they take turns; ctest waits for a turn before it
# starts one, and that wait does not count against the run's time bound. Each runs alone: beside it,
# another test's program on that processor starved as well (windows that did not react for 10 s).
set_tests_properties(
  "Priority/ClicksUnderStarvation.EveryMappedClickRunsOnceAndEveryOtherClickReachesTheWindow/AsAllowed"
  "Priority/ClicksUnderStarvation.EveryMappedClickRunsOnceAndEveryOtherClickReachesTheWindow/WithoutRaisedPriority"
  PROPERTIES RESOURCE_LOCK velmora_starved_processor RUN_SERIAL TRUE)
