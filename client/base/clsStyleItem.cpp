/*
 * Picks on each call the definition file that stands for a style, the delivered one or a user's
 * file in the style folder, and makes copies whose options change on their own.
 */
#include "client/base/clsStyleItem.h"

#include "client/base/StyleDefinitionFile.h"
#include "common/CbasGeneralFiles.h"
#include "platform/XmlDocument.h"

namespace OrvikClient2 {

std::shared_ptr<Platform::XmlDocument> clsStyleItem::GetDomDocument() const {
  return StyleDefinitionFile::Load(DefinitionFileRead());
}

QString clsStyleItem::DefinitionFileRead() const {
  // True just when the style is delivered and the user's file exists at this moment; nothing is
  // cached, so adding or removing that file shows at the next call.
  const bool overridden = DefaultFolderStyle && !CameWithProgram();
  return Common::CbasGeneral::ToPlatformSeparators(overridden ? FileNameInStyleFolder
                                                              : DefinitionFileName);
}

bool clsStyleItem::CameWithProgram() const {
  return DefaultFolderStyle && !Common::CbasGeneral::FileExists(FileNameInStyleFolder);
}

std::shared_ptr<clsStyleItem> clsStyleItem::Clone() const {
  auto copy = std::make_shared<clsStyleItem>(*this);
  if (OptionList) {
    // The copied list still points at this style's options, so a fresh list takes its place before
    // the clones go in.
    copy->OptionList.emplace();
    for (const auto& option : *OptionList) copy->OptionList->append(option->Clone());
  }
  copy->LastPrintBook.reset();
  return copy;
}

bool clsStyleItem::IsAdditionalDataRequested(const QString& aAdditionalDataName) const {
  return AdditionalData && AdditionalData->contains(aAdditionalDataName);
}

}  // namespace OrvikClient2
