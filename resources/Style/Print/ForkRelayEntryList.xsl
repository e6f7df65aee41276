<?xml version="1.0" encoding="UTF-8"?>
<!-- The forked-relay entry list as a print document: one list a class, its
     teams in team-number order with their members stage by stage. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="xml" encoding="UTF-8" indent="yes"/>
  <xsl:key name="team" match="/orvik/export/fork-relay-teams/fork-relay-team" use="@object-id"/>
  <xsl:key name="competitor" match="/orvik/export/competitors/competitor" use="@object-id"/>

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
          <xsl:for-each select="/orvik/export/fork-relay-classes/fork-relay-class[@selected = 'true']">
            <list>
              <list-head height="10">
                <text top="2" left="0" width="180" height="7" font-face="sans-serif" font-size="12" font-bold="true"><xsl:value-of select="name"/></text>
              </list-head>
              <list-foot height="4"/>
              <lines>
                <xsl:for-each select="fork-relay-entry-list/fork-relay-team">
                  <xsl:variable name="team" select="key('team', @object-id)"/>
                  <line height="5">
                    <text left="0" width="12" height="5" align="right" font-face="sans-serif" font-size="9"><xsl:value-of select="$team/team-number"/></text>
                    <text left="15" width="70" height="5" font-face="sans-serif" font-size="9"><xsl:value-of select="$team/name"/></text>
                    <text left="90" width="90" height="5" font-face="sans-serif" font-size="9"><xsl:value-of select="$team/club"/></text>
                  </line>
                  <xsl:for-each select="$team/stages/stage">
                    <line height="4">
                      <text left="15" width="10" height="4" font-face="sans-serif" font-size="8"><xsl:value-of select="@index"/></text>
                      <text left="25" width="155" height="4" font-face="sans-serif" font-size="8"><xsl:for-each select="member"><xsl:if test="position() &gt; 1">, </xsl:if><xsl:value-of select="key('competitor', @object-id)/name"/></xsl:for-each></text>
                    </line>
                  </xsl:for-each>
                </xsl:for-each>
              </lines>
            </list>
          </xsl:for-each>
        </flow>
      </print>
    </orvik>
  </xsl:template>
</xsl:stylesheet>
