<?xml version="1.0" encoding="UTF-8"?>
<!-- The result board of the one team the style is applied to: its class,
     rank, stage times and stage ranks, and its result. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="xml" encoding="UTF-8" indent="yes"/>
  <xsl:param name="param-fork-relay-team" select="''"/>

  <xsl:template match="/">
    <xsl:variable name="team" select="/orvik/export/fork-relay-teams/fork-relay-team[@object-id = $param-fork-relay-team]"/>
    <xsl:variable name="class" select="/orvik/export/fork-relay-classes/fork-relay-class[@object-id = $team/fork-relay-class/@object-id]"/>
    <orvik version="2.29">
      <print>
        <paper name="A4" orientation="portrait" width="210" height="297"/>
        <static>
          <area target="all" top="10" left="15" width="180" height="60"/>
          <text top="0" left="0" width="180" height="8" align="center" font-face="sans-serif" font-size="12"><xsl:value-of select="/orvik/export/event/name"/></text>
          <text top="12" left="0" width="180" height="8" font-face="sans-serif" font-size="14" font-bold="true"><xsl:value-of select="$class/name"/></text>
          <text top="22" left="0" width="25" height="12" font-face="sans-serif" font-size="20" font-bold="true"><xsl:value-of select="$team/fork-relay-class/@rank"/></text>
          <text top="22" left="25" width="115" height="12" font-face="serif" font-size="20" font-bold="true"><xsl:value-of select="$team/name"/></text>
          <text top="22" left="140" width="40" height="12" align="right" font-face="sans-serif" font-size="16"><xsl:value-of select="$team/result"/></text>
          <text top="36" left="25" width="155" height="6" font-face="sans-serif" font-size="10"><xsl:value-of select="$team/club"/></text>
        </static>
        <flow>
          <area target="all" top="75" left="15" width="180" height="200"/>
          <list>
            <list-head height="2"/>
            <list-foot height="2"/>
            <lines>
              <xsl:for-each select="$team/stages/stage">
                <line height="6">
                  <text left="0" width="20" height="6" font-face="sans-serif" font-size="10"><xsl:value-of select="@index"/></text>
                  <text left="25" width="30" height="6" align="right" font-face="sans-serif" font-size="10"><xsl:value-of select="@elapse-time"/></text>
                  <text left="60" width="15" height="6" align="right" font-face="sans-serif" font-size="10"><xsl:value-of select="@elapse-rank"/></text>
                </line>
              </xsl:for-each>
            </lines>
          </list>
        </flow>
      </print>
    </orvik>
  </xsl:template>
</xsl:stylesheet>
