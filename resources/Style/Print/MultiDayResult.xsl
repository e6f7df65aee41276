<?xml version="1.0" encoding="UTF-8"?>
<!-- The totals of a multi-day series as a print document: the series' name
     and the page number on every page, one list a multi-day class in the
     order of its total ranking. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="xml" encoding="UTF-8" indent="yes"/>
  <xsl:key name="entry" match="/orvik/export/multi-day-entries/multi-day-entry" use="@object-id"/>

  <xsl:template match="/">
    <orvik version="2.29">
      <print>
        <paper name="A4" orientation="portrait" width="210" height="297"/>
        <static>
          <area target="all" top="10" left="15" width="180" height="14"/>
          <text top="0" left="0" width="140" height="8" font-face="sans-serif" font-size="14" font-bold="true"><xsl:value-of select="/orvik/export/events/@name"/></text>
          <text top="0" left="140" width="40" height="6" align="right" font-face="sans-serif" font-size="9">$p / $P</text>
          <border x1="0" y1="12" x2="180" y2="12" border-width="0.3"/>
        </static>
        <flow>
          <area target="all" top="27" left="15" width="180" height="258"/>
          <xsl:for-each select="/orvik/export/multi-day-classes/multi-day-class">
            <list>
              <list-head height="10">
                <text top="2" left="0" width="180" height="7" font-face="sans-serif" font-size="12" font-bold="true"><xsl:value-of select="name"/></text>
              </list-head>
              <column-head height="8">
                <text top="1" left="0" width="180" height="6" font-face="sans-serif" font-size="10" font-bold="true"><xsl:value-of select="name"/></text>
              </column-head>
              <list-foot height="4"/>
              <lines>
                <xsl:for-each select="result-list/multi-day-entry">
                  <xsl:variable name="entry" select="key('entry', @object-id)"/>
                  <line height="5">
                    <text left="0" width="12" height="5" align="right" font-face="sans-serif" font-size="9"><xsl:value-of select="@rank"/></text>
                    <text left="15" width="72" height="5" font-face="sans-serif" font-size="9"><xsl:value-of select="$entry/name"/></text>
                    <text left="90" width="50" height="5" font-face="sans-serif" font-size="9"><xsl:value-of select="$entry/club"/></text>
                    <text left="142" width="12" height="5" align="right" font-face="sans-serif" font-size="9"><xsl:value-of select="$entry/total-result/@event-count"/></text>
                    <text left="155" width="25" height="5" align="right" font-face="sans-serif" font-size="9"><xsl:value-of select="$entry/total-result/@time"/></text>
                  </line>
                </xsl:for-each>
              </lines>
            </list>
          </xsl:for-each>
        </flow>
      </print>
    </orvik>
  </xsl:template>
</xsl:stylesheet>
