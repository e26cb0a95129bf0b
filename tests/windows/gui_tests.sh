#!/bin/sh
# The window's Qt tests (test_app) under Wine on Xvfb with Qt's windows platform
# (the offscreen one draws no text under Wine):
#   gui_tests.sh BUILD DIST QT SOURCE
# BUILD is the Windows build of the window, DIST its laid-out folder, QT the Qt for
# Windows it was built with (for Qt6Test.dll). The test program runs in a copy of
# the folder, as the programs do. Left out, each for its reason:
# - Linux's own: FileArgumentTest (POSIX absolute paths), LaunchDirectoryTest
#   (XDG's documents folder; Windows' comes from FOLDERID_Documents),
#   InstalledHelpPageTest (the Linux layout, share/fundolo/help), and
#   BookDialogTest.PickReorderTitleAndWriteThePdf (reads the PDF with poppler's
#   Linux programs).
# - Pixels and font metrics the Windows style and Wine's fonts give otherwise:
#   the sheets' grey of a disabled selector (the windowsvista style paints combo
#   boxes itself), captions measured glyph by glyph against the font's own advance
#   (Wine maps the sheet font and its halfwidth katakana and "㎡" onto other
#   fonts), and screens compared pixel by pixel; the zoom's places along lines of
#   text (the same font advances) and a window taller than the test's 1024-line
#   display.
# A test left waiting (a box nobody answers) ends the run after 30 minutes.
set -eu
build=$(realpath "$1")
dist=$(realpath "$2")
qt=$(realpath "$3")
src=$(realpath "$4")
. "$(dirname "$0")/display.sh"
cp -a "$dist" "$dir/Fundolo"
cp "$build/tests/test_app.exe" "$qt/bin/Qt6Test.dll" "$dir/Fundolo/"
start_display
end_wine_programs   # a program an earlier run left in the prefix
linux_only='FileArgumentTest.*:LaunchDirectoryTest.*:InstalledHelpPageTest.*'
linux_only="$linux_only:BookDialogTest.PickReorderTitleAndWriteThePdf"
pixels='StripSheetGui.OrdinaryFootingThroughTheThreeSteps:StripSheetGui.EccentricFootingWithItsTorsionRows'
pixels="$pixels:MatSheetGui.TheWorkedMatThroughTheThreeSteps:MatSheetGui.EachSupportConditionShowsItsOwnMomentBlock"
pixels="$pixels:MatSheetGui.TheSingleMeshGreysTheBottomBars:MatSheetGui.TheShortLeverArmFormsLayOutCleanly"
pixels="$pixels:WindowTest.OneLayoutMeasuresEveryPrefixAsTheMetricsDo:LazySheets.ASheetLooksTheSameHoweverItWasReached"
pixels="$pixels:ZoomTest.At150PercentEveryControlKeepsItsPlaceInTheSheet:ZoomTest.ALargerWindowShowsTheLargestZoomThatFits"
cd "$dir/Fundolo"
timeout 1800 sh "$src/scripts/wine-run.sh" ./test_app.exe --gtest_brief=1 "--gtest_filter=-$linux_only:$pixels" \
  >"$dir/log" 2>&1 || true
grep -v '^QStandardPaths' "$dir/log" || true
# Passed: the summary is there (the program ran to its end) with no test failed
# and no crash Wine reported.
grep -q '^\[  PASSED  \]' "$dir/log" || { echo "FAIL: test_app did not run to its end" >&2; exit 1; }
! grep -q -e '^\[  FAILED  \]' -e 'wine: Unhandled' -e 'Unhandled exception' "$dir/log"
