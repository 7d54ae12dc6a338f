# The test programs' longest tests, started before the short ones so that the suite does not wait
# for one that began last. Only an order: ctest ignores a name that is not a test.
set(long_tests
  "RoadTest.ALevel198RoadOf2000PlatformsKeepsItsRulesToTheFlagAndRepeatsExactly"
  "FeverTest.PerfectsAndGrowthPickupsExtendFeverUpToTheCap"
  "LedgerTest.ACrashAtAnySaveKeepsEveryChangeWhole")
set_tests_properties(${long_tests} PROPERTIES COST 500)
