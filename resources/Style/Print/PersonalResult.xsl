<?xml version="1.0" encoding="UTF-8"?>
<!-- One competitor's result as a print document: name, club, class, result
     and rank, then the split of every leg. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="xml" encoding="UTF-8" indent="yes"/>

  <xsl:template match="/">
    <xsl:variable name="runner" select="/orvik/export/competitors/competitor[1]"/>
    <orvik version="2.29">
      <print>
        <paper name="A5" orientation="portrait" width="148" height="210"/>
        <static>
          <area target="all" top="8" left="10" width="128" height="40"/>
          <text top="0" left="0" width="128" height="6" font-face="sans-serif" font-size="10"><xsl:value-of select="/orvik/export/event/name"/></text>
          <text top="8" left="0" width="128" height="8" font-face="sans-serif" font-size="14" font-bold="true"><xsl:value-of select="$runner/name"/></text>
          <text top="17" left="0" width="80" height="6" font-face="sans-serif" font-size="10"><xsl:value-of select="$runner/club"/></text>
          <text top="17" left="80" width="48" height="6" align="right" font-face="sans-serif" font-size="10"><xsl:value-of select="$runner/class/@name"/></text>
          <text top="25" left="0" width="80" height="8" font-face="sans-serif" font-size="14" font-bold="true"><xsl:value-of select="$runner/result"/></text>
          <text top="25" left="80" width="48" height="8" align="right" font-face="sans-serif" font-size="14" font-bold="true"><xsl:choose><xsl:when test="string($runner/class/@rank) != ''"><xsl:value-of select="$runner/class/@rank"/></xsl:when><xsl:otherwise><xsl:value-of select="$runner/status/@mark"/></xsl:otherwise></xsl:choose></text>
          <border x1="0" y1="36" x2="128" y2="36" border-width="0.3"/>
        </static>
        <flow>
          <area target="all" top="50" left="10" width="128" height="150" cols="2" col-margin="6"/>
          <!-- The two columns scale every line by (128 - 6) / 2 / 128: laid out
               for the whole area, a split prints at 10 pt on 5.7 mm lines. -->
          <list>
            <lines>
              <xsl:for-each select="$runner/course/laps/lap">
                <line height="12">
                  <text left="0" width="18" height="12" align="right" font-face="sans-serif" font-size="21"><xsl:value-of select="@index"/></text>
                  <text left="24" width="22" height="12" font-face="sans-serif" font-size="21"><xsl:value-of select="@code"/></text>
                  <text left="48" width="38" height="12" align="right" font-face="sans-serif" font-size="21"><xsl:value-of select="."/></text>
                  <text left="90" width="38" height="12" align="right" font-face="sans-serif" font-size="21"><xsl:value-of select="@elapse"/></text>
                </line>
              </xsl:for-each>
            </lines>
          </list>
        </flow>
      </print>
    </orvik>
  </xsl:template>
</xsl:stylesheet>
