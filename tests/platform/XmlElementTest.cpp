/*
 * Builds or edits a document through XmlElement handles, serializes it, parses the text again and
 * compares what the second parse holds. Going through the parser checks escaping by its meaning
 * rather than by its exact spelling. The handles write straight into the document they were taken
 * from, so the order of the edits matters.
 */
#include <gtest/gtest.h>

#include "platform/RuntimeError.h"
#include "platform/XmlDocument.h"
#include "platform/XmlElement.h"

namespace Platform {
namespace {

TEST(XmlElementTest, AWrittenDocumentReadsBackAsBuilt) {
  const auto document = XmlDocument::Create(QStringLiteral("orvik"));
  const XmlElement root(document->Root());
  // Set with "b" before "a", so that sorted output could not pass for kept order in the check
  // below.
  root.SetAttribute(QStringLiteral("b"), QStringLiteral("2"))
      .SetAttribute(QStringLiteral("a"), QStringLiteral("1"));
  // AppendElement returns the new child, which is how the note lands on "name" and not on the
  // root.
  const XmlElement first =
      root.AppendElement(QStringLiteral("name"), QStringLiteral("A & \"B\" <C>"));
  first.SetAttribute(QStringLiteral("note"), QStringLiteral("x<y & 'z' \"w\""));
  root.AppendElement(QStringLiteral("empty"));
  // A control character cannot stand in XML 1.0: it is left out.
  root.AppendElement(QStringLiteral("bell"), QStringLiteral("a\x07"
                                                            "b\tc"));

  const QByteArray text = document->Serialize();
  EXPECT_TRUE(text.startsWith(R"(<?xml version="1.0" encoding="UTF-8"?>)"));
  const auto again = XmlDocument::LoadText(text);
  // Stops here if the text does not parse, since the lines below dereference the result.
  ASSERT_NE(again, nullptr) << text.constData();
  const XmlNode reread = again->Root();
  QStringList children;
  for (const XmlNode& child : reread.ChildElements()) children << child.LocalName();
  EXPECT_EQ(children, (QStringList{"name", "empty", "bell"}));
  EXPECT_EQ(reread.FirstDescendant(QStringLiteral("name")).Text(), QStringLiteral("A & \"B\" <C>"));
  EXPECT_EQ(reread.FirstDescendant(QStringLiteral("name")).Attribute(QStringLiteral("note")),
            QStringLiteral("x<y & 'z' \"w\""));
  EXPECT_EQ(reread.FirstDescendant(QStringLiteral("bell")).Text(), QStringLiteral("ab\tc"));
  EXPECT_TRUE(text.contains(R"(<orvik b="2" a="1">)")) << "attributes keep their order";
  EXPECT_TRUE(text.contains("<empty/>"));
}

// A loaded document changed in place: what is not touched stays as it was.
TEST(XmlElementTest, ALoadedDocumentIsChangedInPlace) {
  const auto document = XmlDocument::LoadText(
      R"(<a><keep x="1"/><old y="2" z="3">text <b/>more</old><last/></a>)");
  ASSERT_NE(document, nullptr);
  const XmlElement root(document->Root());
  const XmlElement old(document->Root().FirstDescendant(QStringLiteral("old")));
  // Each call hands back the element, so the edits chain. Removing an absent attribute is no
  // error, and SetText drops the mixed content "text <b/>more" in favour of one text.
  old.Rename(QStringLiteral("new")).RemoveAttribute(QStringLiteral("y"))
      .RemoveAttribute(QStringLiteral("absent")).SetText(QStringLiteral("a < b"));
  // The new element goes directly ahead of "last", giving new, inserted, last once "keep" is
  // removed.
  root.InsertElementBefore(document->Root().FirstDescendant(QStringLiteral("last")),
                           QStringLiteral("inserted"));
  XmlElement(document->Root().FirstDescendant(QStringLiteral("keep"))).Remove();
  // The search finds nothing and yields a null node, which cannot serve as the place to insert at.
  // The handle "old" still works after its element was renamed. The child list below also shows
  // that the refused "x" was not added.
  EXPECT_THROW(root.InsertElementBefore(old.Node().FirstDescendant(QStringLiteral("none")),
                                        QStringLiteral("x")),
               RuntimeError);

  const auto again = XmlDocument::LoadText(document->Serialize());
  ASSERT_NE(again, nullptr);
  QStringList children;
  for (const XmlNode& child : again->Root().ChildElements()) children << child.LocalName();
  EXPECT_EQ(children, (QStringList{"new", "inserted", "last"}));
  const XmlNode renamed = again->Root().FirstDescendant(QStringLiteral("new"));
  EXPECT_EQ(renamed.Text(), QStringLiteral("a < b")) << "the text replaces every child";
  EXPECT_TRUE(renamed.ChildElements().isEmpty());
  // Without a default, a missing attribute reads as no value, while the untouched "z" keeps its
  // "3".
  EXPECT_FALSE(renamed.Attribute(QStringLiteral("y")));
  EXPECT_EQ(renamed.Attribute(QStringLiteral("z")), QStringLiteral("3"));
}

TEST(XmlElementTest, ANullElementRaisesInsteadOfWriting) {
  // A default-constructed handle refers to no node; appending and setting an attribute both raise
  // on it, so a failed lookup cannot lose a write silently.
  const XmlElement none;
  EXPECT_THROW(none.AppendElement(QStringLiteral("x")), RuntimeError);
  EXPECT_THROW(none.SetAttribute(QStringLiteral("x"), QStringLiteral("y")), RuntimeError);
}

}  // namespace
}  // namespace Platform
