<?xml version="1.0" encoding="UTF-8"?>
<!-- Two tables for the extra view: the competitors of each class, and of
     each club (clubs grouped by name, in name order). -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="xml" encoding="UTF-8" indent="yes"/>
  <xsl:key name="by-class" match="/orvik/export/competitors/competitor" use="class/@object-id"/>
  <xsl:key name="by-club" match="/orvik/export/competitors/competitor" use="club"/>

  <xsl:template match="/">
    <orvik>
      <extra-view>
        <sheet>
          <title>Competitors per class</title>
          <column width="120">Class</column>
          <column width="80" align="right">Competitors</column>
          <column width="80" align="right">Finished</column>
          <xsl:for-each select="/orvik/export/classes/class">
            <row>
              <cell><xsl:value-of select="name"/></cell>
              <cell><xsl:value-of select="count(key('by-class', @object-id))"/></cell>
              <cell><xsl:value-of select="finish-count"/></cell>
            </row>
          </xsl:for-each>
        </sheet>
        <sheet>
          <title>Competitors per club</title>
          <column width="200">Club</column>
          <column width="80" align="right">Competitors</column>
          <xsl:for-each select="/orvik/export/competitors/competitor[generate-id() = generate-id(key('by-club', club)[1])]">
            <xsl:sort select="club"/>
            <row>
              <cell><xsl:value-of select="club"/></cell>
              <cell><xsl:value-of select="count(key('by-club', club))"/></cell>
            </row>
          </xsl:for-each>
        </sheet>
      </extra-view>
    </orvik>
  </xsl:template>
</xsl:stylesheet>
