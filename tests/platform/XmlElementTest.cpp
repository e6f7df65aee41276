#include <gtest/gtest.h>

#include "platform/RuntimeError.h"
#include "platform/XmlDocument.h"
#include "platform/XmlElement.h"

namespace Platform {
namespace {

TEST(XmlElementTest, AWrittenDocumentReadsBackAsBuilt) {
  const auto document = XmlDocument::Create(QStringLiteral("orvik"));
  const XmlElement root(document->Root());
  root.SetAttribute(QStringLiteral("b"), QStringLiteral("2"))
      .SetAttribute(QStringLiteral("a"), QStringLiteral("1"));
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

TEST(XmlElementTest, ANullElementRaisesInsteadOfWriting) {
  const XmlElement none;
  EXPECT_THROW(none.AppendElement(QStringLiteral("x")), RuntimeError);
  EXPECT_THROW(none.SetAttribute(QStringLiteral("x"), QStringLiteral("y")), RuntimeError);
}

}  // namespace
}  // namespace Platform
