# The walk reads every page's tree 240 times over the accessibility bus: longer than a test's usual bound.
set_tests_properties("ScreenReaderWalk.EveryPageTwentyRoundsLeavesTheProgramRunning" PROPERTIES TIMEOUT 300)
