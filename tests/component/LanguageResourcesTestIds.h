// The texts of tests/component/LanguageResourcesTest.rc, in one block of 16 and after its first entry,
// so that the lookup must step over the empty texts before them.
#pragma once

#define IDS_TEST_IN_BOTH 60001
#define IDS_TEST_ENGLISH_ONLY 60002
#define IDS_TEST_IN_NEITHER 60003
