/*
 * Turns a bracketed start number from a table cell into a RUNNER_ object id without its leading
 * zeros, and expects an empty id for text that names no usable number.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "controls/resultviews/RunnerRowCells.h"

namespace OrvikClientCtrl2 {
namespace {

TEST(RunnerRowCellsTest, TheStartNumberCellNamesTheRunner) {
  // "(007)" gives RUNNER_7, while "(000)" and "-(5)" name nobody; the last number is too large for
  // a 32-bit int.
  for (const auto& [cell, objectId] :
       std::initializer_list<std::pair<QString, QString>>{{"(007)", "RUNNER_7"},
                                                          {"(1234)", "RUNNER_1234"},
                                                          {"(101)", "RUNNER_101"},
                                                          {"", ""},
                                                          {"(000)", ""},
                                                          {"()", ""},
                                                          {"-(5)", ""},
                                                          {"(99999999999)", ""}}) {
    SCOPED_TRACE(cell.toStdString());
    EXPECT_EQ(RunnerRowCells::ObjectId(cell), objectId);
  }
}

}  // namespace
}  // namespace OrvikClientCtrl2
