/*
 * Fills a style item from the children of one "style" element, taking them in document order.
 * ReadStyle handles the plain values itself and hands the selections and the options to their own
 * readers. Element names that are not known are passed over at each level, so a definition with
 * extra elements still loads. A value the definition does not mention stays as the item had it,
 * and an exception leaves the item partly filled.
 */
#include "client/styles/StyleDefinitionReader.h"

#include "client/base/StyleDefinitionFile.h"
#include "client/base/clsStyleItem.h"
#include "common/CbasGeneralText.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"
#include "platform/XmlDocument.h"

namespace OrvikClient2::StyleDefinitionReader {

namespace {

using Platform::XmlNode;

QString TextOf(const XmlNode& element) {
  return element.Text().trimmed();
}

// For classes, courses, relay classes, categories and clubs the child carries the starting
// selection, "all" when it gives none. For the others its mere presence raises a flag, and no
// child here lowers one except the paper choice of "printer".
void ReadSelect(const XmlNode& select, clsStyleItem& item) {
  const QString all = QStringLiteral("all");
  for (const XmlNode& child : select.ChildElements()) {
    const QString name = child.LocalName();
    const QString selectionDefault = child.Attribute(QStringLiteral("default"), all);
    if (name == QLatin1String("class")) {
      item.ClassSelectionDefault = selectionDefault;
    } else if (name == QLatin1String("course")) {
      item.CourseSelectionDefault = selectionDefault;
    } else if (name == QLatin1String("relay-class")) {
      item.RelayClassSelectionDefault = selectionDefault;
    } else if (name == QLatin1String("category")) {
      item.CategorySelectionDefault = selectionDefault;
    } else if (name == QLatin1String("club")) {
      item.ClubSelectionDefault = selectionDefault;
    } else if (name == QLatin1String("printer")) {
      item.PrinterSelectFlag = true;
      // Just the exact text "true" turns this on; "True" or "1" counts as false.
      item.PaperSizeSelectFlag = child.Attribute(QStringLiteral("paper"),
                                                 QStringLiteral("false")) == QLatin1String("true");
    } else if (name == QLatin1String("second-printer")) {
      item.SecondPrinterSelectFlag = true;
    } else if (name == QLatin1String("copy-number")) {
      item.PrintCopyNumberSelectFlag = true;
    } else if (name == QLatin1String("intermediate")) {
      // Asking for the selection also presets the point, so there is an id before the operator
      // picks one.
      item.InterPointSelectFlag = true;
      item.InterPointObjectId = QStringLiteral("FINISH_POINT");
    } else if (name == QLatin1String("print-style")) {
      item.PrintStyleSelectFlag = true;
    }
  }
}

std::shared_ptr<clsStyleOption> ReadParam(const XmlNode& param) {
  // Read without a default, so that a missing attribute can be told from an empty one: an empty
  // name or title is accepted, a missing one throws.
  const auto name = param.Attribute(QStringLiteral("name"));
  const auto title = param.Attribute(QStringLiteral("title"));
  if (!name || !title)
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                 QStringLiteral("An option lacks its name or title"));
  auto option = std::make_shared<clsStyleOption>();
  option->OptionName = *name;
  option->Title = *title;
  const QString type = param.Attribute(QStringLiteral("type"), QStringLiteral("combobox"));
  // Any other type, "combobox" included, leaves the kind that a new clsStyleOption starts with.
  if (type == QLatin1String("checkbox"))
    option->OptionType = osotCheck;
  else if (type == QLatin1String("textbox"))
    option->OptionType = osotText;
  option->DefaultValue = param.Attribute(QStringLiteral("default"), QString());
  // A checkbox without a default gets a definite "false", so its value is not left empty.
  if (option->OptionType == osotCheck && option->DefaultValue.isEmpty())
    option->DefaultValue = QStringLiteral("false");
  // Set before the choices are read and not compared with them, so a default that no choice lists
  // is kept.
  option->SelectedValue = option->DefaultValue;
  for (const XmlNode& choice : param.ChildElements()) {
    if (choice.LocalName() != QLatin1String("choice")) continue;
    // The two lists run in step, value and text of a choice at the same place, so both get an
    // entry even when one is empty.
    option->ChoiseValueList->append(choice.Attribute(QStringLiteral("value"), QString()));
    option->ChoiseTextList->append(TextOf(choice));
  }
  return option;
}

void ReadOptions(const XmlNode& options, clsStyleItem& item) {
  // Starts a new list: a second "option" element replaces the options of the first, and one
  // without parameters gives an empty list, which is not the same as no list.
  item.OptionList.emplace();
  for (const XmlNode& param : options.ChildElements())
    if (param.LocalName() == QLatin1String("param")) item.OptionList->append(ReadParam(param));
}

}  // namespace

// Narrowed to float so that the text "2.29" equals kNewestVersion, itself a float; as a double it
// would compare as different.
float ReadVersion(const QString& text) {
  return static_cast<float>(Common::CbasGeneral::VariantToNumber(text));
}

// Target "class", method "print", type "html" and name "Result" give
// "STYLE_class_print_html_Result". The parts must have been read before, as missing ones leave
// just their underscores.
QString StyleKey(const clsStyleItem& item) {
  return QStringLiteral("STYLE_") + item.TargetType + QLatin1Char('_') + item.MethodType +
         QLatin1Char('_') + item.StyleType + QLatin1Char('_') + item.StyleName;
}

void ReadStyle(const XmlNode& style, clsStyleItem& item) {
  for (const XmlNode& child : style.ChildElements()) {
    const QString name = child.LocalName();
    const QString text = TextOf(child);
    if (name == QLatin1String("name")) {
      item.StyleName = text;
      // The shown name is kept apart from StyleName, which goes into the style's key and so must
      // stay as the file has it.
      item.NameShown = StyleDefinitionFile::ResourceText(
          child, QString(StyleDefinitionFile::kTextResource), text);
    } else if (name == QLatin1String("author")) {
      item.Author = text;
    } else if (name == QLatin1String("version")) {
      item.Version = ReadVersion(text);
    } else if (name == QLatin1String("target")) {
      item.TargetType = text;
    } else if (name == QLatin1String("data")) {
      item.DataType = text;
    } else if (name == QLatin1String("method")) {
      item.MethodType = text;
    } else if (name == QLatin1String("type")) {
      item.StyleType = text;
    } else if (name == QLatin1String("priority")) {
      // Half-even rounding makes 2.5 a 2 and 3.5 a 4. A number too large for the type has no
      // result and throws instead of wrapping round.
      const auto priority =
          Platform::Rounding::ToLongHalfEven(Common::CbasGeneral::VariantToNumber(text));
      if (!priority)
        throw Platform::RuntimeError(Platform::ErrorCode::Overflow,
                                     QStringLiteral("The priority is out of range"));
      item.Priority = *priority;
    } else if (name == QLatin1String("depend")) {
      const QString depend = Common::CbasGeneral::LowerCaseAscii(text);
      // The flags add up over several "depend" elements: one with "relay" and one with "team" set
      // both, and a later one clears nothing.
      item.DependOnRelay |= depend == QLatin1String("relay");
      item.DependOnScore |= depend == QLatin1String("score");
      item.DependOnTeam |= depend == QLatin1String("team");
    } else if (name == QLatin1String("previewable")) {
      // Anything but the exact text "false" makes the style previewable, even an empty element.
      item.Previewable = text != QLatin1String("false");
    } else if (name == QLatin1String("select")) {
      ReadSelect(child, item);
    } else if (name == QLatin1String("option")) {
      ReadOptions(child, item);
    } else if (name == QLatin1String("additional-data")) {
      // Created with the first entry, so a style without such data keeps no list. Unlike the
      // options, repeated elements add to it.
      if (!item.AdditionalData) item.AdditionalData.emplace();
      item.AdditionalData->append(text);
    }
  }
}

}  // namespace OrvikClient2::StyleDefinitionReader
