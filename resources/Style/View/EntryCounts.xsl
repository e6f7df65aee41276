<?xml version="1.0" encoding="UTF-8"?>
<!-- Two tables for the extra view: the competitors of each class, and of
     each club (clubs grouped by name, in name order). The titles and column
     heads come from the style's parameters, in the program's language. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="xml" encoding="UTF-8" indent="yes"/>
  <xsl:key name="by-class" match="/orvik/export/competitors/competitor" use="class/@object-id"/>
  <xsl:key name="by-club" match="/orvik/export/competitors/competitor" use="club"/>
  <xsl:param name="param-option-classes-title" select="'Competitors per class'"/>
  <xsl:param name="param-option-clubs-title" select="'Competitors per club'"/>
  <xsl:param name="param-option-class" select="'Class'"/>
  <xsl:param name="param-option-club" select="'Club'"/>
  <xsl:param name="param-option-competitors" select="'Competitors'"/>
  <xsl:param name="param-option-finished" select="'Finished'"/>

  <xsl:template match="/">
    <orvik>
      <extra-view>
        <sheet>
          <title><xsl:value-of select="$param-option-classes-title"/></title>
          <column width="120"><xsl:value-of select="$param-option-class"/></column>
          <column width="80" align="right"><xsl:value-of select="$param-option-competitors"/></column>
          <column width="80" align="right"><xsl:value-of select="$param-option-finished"/></column>
          <xsl:for-each select="/orvik/export/classes/class">
            <row>
              <cell><xsl:value-of select="name"/></cell>
              <cell><xsl:value-of select="count(key('by-class', @object-id))"/></cell>
              <cell><xsl:value-of select="finish-count"/></cell>
            </row>
          </xsl:for-each>
        </sheet>
        <sheet>
          <title><xsl:value-of select="$param-option-clubs-title"/></title>
          <column width="200"><xsl:value-of select="$param-option-club"/></column>
          <column width="80" align="right"><xsl:value-of select="$param-option-competitors"/></column>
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
