<?xml version="1.0" encoding="UTF-8"?>
<!-- The given competitors as a print document, one line each: start number,
     name, club and class. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="xml" encoding="UTF-8" indent="yes"/>

  <xsl:template match="/">
    <orvik version="2.29">
      <print>
        <paper name="A4" orientation="portrait" width="210" height="297"/>
        <static>
          <area target="all" top="10" left="15" width="180" height="14"/>
          <text top="0" left="0" width="140" height="8" font-face="sans-serif" font-size="14" font-bold="true"><xsl:value-of select="/orvik/export/event/name"/></text>
          <text top="0" left="140" width="40" height="6" align="right" font-face="sans-serif" font-size="9">$p / $P</text>
          <border x1="0" y1="12" x2="180" y2="12" border-width="0.3"/>
        </static>
        <flow>
          <area target="all" top="27" left="15" width="180" height="258"/>
          <list>
            <lines>
              <xsl:for-each select="/orvik/export/competitors/competitor">
                <line height="5">
                  <text left="0" width="15" height="5" align="right" font-face="sans-serif" font-size="9"><xsl:value-of select="start-number"/></text>
                  <text left="20" width="70" height="5" font-face="sans-serif" font-size="9"><xsl:value-of select="name"/></text>
                  <text left="92" width="58" height="5" font-face="sans-serif" font-size="9"><xsl:value-of select="club"/></text>
                  <text left="152" width="28" height="5" font-face="sans-serif" font-size="9"><xsl:value-of select="class/@name"/></text>
                </line>
              </xsl:for-each>
            </lines>
          </list>
        </flow>
      </print>
    </orvik>
  </xsl:template>
</xsl:stylesheet>
