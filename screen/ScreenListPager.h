#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "screen/clsScreenContents.h"

namespace OrvikClient2 {
class clsClassData;
class clsClientSystem;
class clsMainData;
}  // namespace OrvikClient2

namespace OrvikScreen2 {

using ScreenPage = std::unique_ptr<clsScreenContents>;
using ScreenPages = std::vector<ScreenPage>;

// What the result and the start pager share: the class after class cycle
// over the selected classes and the queue of a class's pages. A class's pages
// are built when its turn comes, so pages already queued keep their data.
class ScreenListPager {
 public:
  virtual ~ScreenListPager() = default;

  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  // A new cycle begins at the next page; nothing queued is handed out.
  void Init();
  void setScreenLineCount(int lineCount) { lineCount_ = lineCount; }
  // None, or the page of the given kind; a selection that is none or empty
  // means every class.
  ScreenPage NextContents(qint32 contentsType, const std::optional<QStringList>& selectedClassIds);

 protected:
  // All pages of the class in page order; none when no class has that id.
  std::optional<ScreenPages> ClassPages(const QString& classObjectId, bool onePageOnly) const;
  // The pages of the class at its turn.
  virtual std::optional<ScreenPages> BuildPages(const QString& classObjectId) const = 0;
  // The result pager begins the next cycle within the call that finds the
  // end of the classes; the start pager answers none first.
  virtual bool RestartsWithinCall() const = 0;
  // The list whose runners a page shows, and a line of one runner.
  virtual int ListCount(const OrvikClient2::clsClassData& classData) const = 0;
  virtual void InitPage(clsScreenContents& page, const QString& classObjectId, int pageIndex,
                        int pageCount, int lineCount) const = 0;
  virtual void AppendLine(clsScreenContents& page, const OrvikClient2::clsClassData& classData,
                          int position) const = 0;

 private:
  void FillClassQueue(const std::optional<QStringList>& selectedClassIds);
  bool QueueNextClassPages();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  int lineCount_ = 12;
  std::deque<ScreenPage> pageQueue_;
  std::deque<QString> classQueue_;
};

}  // namespace OrvikScreen2
