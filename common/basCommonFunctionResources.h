#pragma once

#include <QString>

#include "platform/KeyedCollection.h"

// The language text table: every text shown to users is looked up by its
// "RES_" key. Built once from "resource-<language>.txt" in the installation's
// "Resource" folder, overlaid by the XML resource files of the installation
// (English, then the language) and of the user (the language).
namespace Common::basCommonFunction {

// The text of a key (letter case does not matter); empty when it is missing.
// With `lineBreaks` every "\n" (backslash, n) becomes CR LF.
QString GetResourceText(const QString& key, bool lineBreaks = false);
// The same for a key written in the code ("RES_...").
QString GetResourceText(const char* key);

// The text of a key with "$1".."$4" replaced by the values in one pass, so a
// value that itself holds "$2" is shown as it stands.
QString FormatResourceText(const QString& key, const QString& value1 = QString(),
                           const QString& value2 = QString(), const QString& value3 = QString(),
                           const QString& value4 = QString());
// The same with every "\n" of the key's text made CR LF; the values stay as
// they are.
QString FormatResourceLines(const QString& key, const QString& value1 = QString(),
                            const QString& value2 = QString(), const QString& value3 = QString(),
                            const QString& value4 = QString());

// Builds the table unless it exists; leaves it absent while the language's
// key-and-text file is missing.
void LoadResourceTexts();
// Overlays the XML resource files of the installation and of the user.
void LoadXmlResources();
// Overlays one XML resource file: the "en" resources in the English pass,
// those of the language otherwise.
void LoadXmlResourceFile(const QString& path, bool englishPass);
// Replaces the whole table by the user's own key-and-text file when it exists.
void LoadUserResourceTexts();

// The texts in ascending order (binary comparison), duplicates kept.
Platform::KeyedCollection<QString> SortStringCollection(
    const Platform::KeyedCollection<QString>& texts);

// Forgets the table so the next lookup builds it again (after the settings or
// the resource files changed, as in tests).
void ResetResourceTexts();
// The command line the developer switch "/d" is read from; by default the
// process's own arguments after the program name, joined by spaces.
void SetResourceCommandLine(const QString& commandLine);

}  // namespace Common::basCommonFunction
