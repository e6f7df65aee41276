/*
 * Numbers the columns of the table files and lists, one enumeration per table, each stored as a
 * 32-bit integer. The enumerations are unscoped, so their names share the namespace and each set
 * needs its own prefix. A number has a meaning only together with its enumeration: 4 is
 * ftclCourseName in one and ftrcMemberCount in another. None is 0 throughout, so a
 * zero-initialised field type reads as an empty header.
 */
#pragma once

#include <cstdint>

// The field types of the columns of every table file and imported list. Each
// begins with None (the header is empty) and Other (the header names no field
// of that table; loaders keep such a column as an option field).
namespace OrvikClient2 {

enum OrvikIntermediateDataFieldType : int32_t {
  ftimNone = 0,
  ftimOther = 1,
  ftimPointName = 2,
  ftimControlCode = 3,
};

enum OrvikCourseDataFieldType : int32_t {
  ftcsNone = 0,
  ftcsOther = 1,
  ftcsCourseName = 2,
  ftcsCourseShortName = 3,
  ftcsFileName = 4,
  ftcsCourseLength = 5,
  ftcsCourseClimb = 6,
  ftcsControlCount = 7,
  ftcsStartUnit = 8,
  ftcsFinishUnit = 9,
  ftcsControlUnit = 10,
  ftcsType = 11,
};

// The four limit fields stand at 8 to 11 here but at 11 to 14 in the relay class table, so code
// that serves both must go by name, not by number.
enum OrvikClassDataFieldType : int32_t {
  ftclNone = 0,
  ftclOther = 1,
  ftclClassName = 2,
  ftclFileName = 3,
  ftclCourseName = 4,
  ftclPointName = 5,
  ftclQualifiedCount = 6,
  ftclPrizeCount = 7,
  ftclLimitTime = 8,
  ftclLimitPercent = 9,
  ftclLimitRoundType = 10,
  ftclLimitRoundUnit = 11,
  ftclFinishLimitTime = 12,
  ftclWinningTime = 13,
};

// The second set of names follows the first as a block, so a name 2 lies three above its name 1: 5
// and 8 for the runner, 6 and 9 for the club.
enum OrvikRunnerListDataFieldType : int32_t {
  ftrnNone = 0,
  ftrnOther = 1,
  ftrnStartNumber = 2,
  ftrnClassName = 3,
  ftrnCourseName = 4,
  ftrnRunnerName1 = 5,
  ftrnClubName1 = 6,
  ftrnCountryName1 = 7,
  ftrnRunnerName2 = 8,
  ftrnClubName2 = 9,
  ftrnCountryName2 = 10,
  ftrnAge = 11,
  ftrnSex = 12,
  ftrnStartTime = 13,
  ftrnCardNumber = 14,
  ftrnCardMemo = 15,
  ftrnPhoneNumber = 16,
  ftrnMemo = 17,
  ftrnCompetitorId = 18,
  ftrnMultiDayEntryId = 19,
  ftrnGroupMember = 20,
  ftrnCategoryName = 21,
  ftrnNotCompete = 22,
  ftrnMassStart = 23,
};

enum OrvikRelayClassDataFieldType : int32_t {
  ftrcNone = 0,
  ftrcOther = 1,
  ftrcClassName = 2,
  ftrcFileName = 3,
  ftrcMemberCount = 4,
  ftrcStartTime = 5,
  ftrcPointName = 6,
  ftrcChangeOverLimitTime = 7,
  ftrcRestartTime = 8,
  ftrcQualifiedCount = 9,
  ftrcPrizeCount = 10,
  ftrcLimitTime = 11,
  ftrcLimitPercent = 12,
  ftrcLimitRoundType = 13,
  ftrcLimitRoundUnit = 14,
};

// Values 0 to 12 match the team table's one for one; that table's category name, 13, has no
// counterpart here.
enum OrvikRelayTeamDataFieldType : int32_t {
  ftrtNone = 0,
  ftrtOther = 1,
  ftrtClassName = 2,
  ftrtTeamNumber = 3,
  ftrtTeamName1 = 4,
  ftrtClubName1 = 5,
  ftrtCountryName1 = 6,
  ftrtTeamName2 = 7,
  ftrtClubName2 = 8,
  ftrtCountryName2 = 9,
  ftrtMember = 10,
  ftrtNotCompete = 11,
  ftrtMemo = 12,
};

// Each type column is directly followed by its parameter column: 3 and 4 for the ranking, 5 and 6
// for the restriction.
enum OrvikTeamClassDataFieldType : int32_t {
  fttcNone = 0,
  fttcOther = 1,
  fttcClassName = 2,
  fttcRankingType = 3,
  fttcRankingParam = 4,
  fttcRestrictionType = 5,
  fttcRestrictionParam = 6,
};

enum OrvikTeamDataFieldType : int32_t {
  fttNone = 0,
  fttOther = 1,
  fttClassName = 2,
  fttTeamNumber = 3,
  fttTeamName1 = 4,
  fttClubName1 = 5,
  fttCountryName1 = 6,
  fttTeamName2 = 7,
  fttClubName2 = 8,
  fttCountryName2 = 9,
  fttMember = 10,
  fttNotCompete = 11,
  fttMemo = 12,
  fttCategoryName = 13,
};

enum OrvikMultiDayClassDataFieldType : int32_t {
  ftmclNone = 0,
  ftmclOther = 1,
  ftmclClassName = 2,
  ftmclPrizeCount = 3,
};

// Unlike in the runner list, names 1 and 2 are neighbours here (8 and 9, 10 and 11, 12 and 13).
// The event columns close the list as one block, 20 to 25, and the event's class name (21) is a
// different column from the class name (3).
enum OrvikMultiDayEntryDataFieldType : int32_t {
  ftmenNone = 0,
  ftmenOther = 1,
  ftmenEntryId = 2,
  ftmenClassName = 3,
  ftmenCardNumber = 4,
  ftmenCardMemo = 5,
  ftmenPhoneNumber = 6,
  ftmenCompetitorId = 7,
  ftmenRunnerName1 = 8,
  ftmenRunnerName2 = 9,
  ftmenClubName1 = 10,
  ftmenClubName2 = 11,
  ftmenCountryName1 = 12,
  ftmenCountryName2 = 13,
  ftmenAge = 14,
  ftmenSex = 15,
  ftmenMemo = 16,
  ftmenNotCompete = 17,
  ftmenGroupMember = 18,
  ftmenCategoryName = 19,
  ftmenEventEntry = 20,
  ftmenEventClassName = 21,
  ftmenEventCourseName = 22,
  ftmenEventStartTime = 23,
  ftmenEventStartNumber = 24,
  ftmenEventCategoryName = 25,
};

}  // namespace OrvikClient2
