#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <memory>

#include "client/services/PrintStyleLookup.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class clsConfigData;
class clsStyleItem;

using StyleTable = Platform::KeyedCollection<std::shared_ptr<clsStyleItem>>;

// The styles of this computer, read once at start-up from every definition
// file below the default style folder (the delivered styles) and then the
// user style folder (the user's own and changed styles). A later definition
// of the same style key replaces an earlier one, so a user's style of the
// same key as a delivered one wins.
class clsStyleData : public QObject, public PrintStyleLookup {
  Q_OBJECT

 public:
  explicit clsStyleData(QObject* parent = nullptr);
  ~clsStyleData() override;

  // By style key, or by 1-based position; nullptr when there is no such style.
  clsStyleItem* StyleItem(const QString& Key) const;
  clsStyleItem* StyleItem(int position) const;
  const StyleTable& Table() const { return table_; }

  // The folder settings of the local settings store (category "STYLE"). The
  // getters create a missing folder with its parents and give the path
  // without a trailing separator; the setters only write the setting, which
  // is searched at the next start.
  QString DefaultStyleFolder() const;
  void setDefaultStyleFolder(const QString& folder);
  QString StyleFolder() const;
  void setStyleFolder(const QString& folder);

  // Binds the local settings store and reads both folders for the search.
  void SetLocalSettings(clsConfigData* localSettings);
  // Reads the default style folder, then the user style folder.
  void SearchStyles();

  std::optional<QString> DefinitionFileName(const QString& styleObjectId) const override;

 signals:
  void StartSearch();
  void Searching(const QString& FolderName);
  void FinishSearch();

 private:
  QString Folder(const QString& item, const QString& defaultFolder) const;
  void SearchFolder(const QString& folder, bool defaultFolderStyle, QSet<QString>& visited);
  void ReadDefinition(const QString& path, bool defaultFolderStyle);

  clsConfigData* settings_ = nullptr;
  QString styleFolder_;
  QString defaultStyleFolder_;
  StyleTable table_;
};

}  // namespace OrvikClient2
