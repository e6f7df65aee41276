<?xml version="1.0" encoding="UTF-8"?>
<!-- A plain result list per data set: a heading, then one line per runner
     with the rank the analysis gave. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="text" encoding="UTF-8"/>

  <xsl:template match="/each-analyzed-data">
    <xsl:value-of select="@event-name"/>
    <xsl:text> </xsl:text>
    <xsl:value-of select="@event-date"/>
    <xsl:text>&#13;&#10;</xsl:text>
    <xsl:value-of select="@data-set-name"/>
    <xsl:text> (</xsl:text>
    <xsl:value-of select="@length"/>
    <xsl:text> m, </xsl:text>
    <xsl:value-of select="@climb"/>
    <xsl:text> m)&#13;&#10;</xsl:text>
    <xsl:for-each select="runner">
      <xsl:value-of select="@rank"/>
      <xsl:text>&#9;</xsl:text>
      <xsl:value-of select="@runner-name"/>
      <xsl:text>&#9;</xsl:text>
      <xsl:value-of select="@club-name"/>
      <xsl:text>&#9;</xsl:text>
      <xsl:value-of select="@result"/>
      <xsl:if test="position() != last()">
        <xsl:text>&#13;&#10;</xsl:text>
      </xsl:if>
    </xsl:for-each>
  </xsl:template>
</xsl:stylesheet>
