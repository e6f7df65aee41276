<?xml version="1.0" encoding="UTF-8"?>
<!-- The result list of the selected classes as a print document: the event's
     name and the page number on every page, one list a class in rank order;
     each runner's race points in a last column when the document has them. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="xml" encoding="UTF-8" indent="yes"/>
  <xsl:key name="competitor" match="/orvik/export/competitors/competitor" use="@object-id"/>
  <!-- A heading the operator typed for the list, printed as it stands. -->
  <xsl:param name="param-option-heading" select="''"/>
  <!-- "name": each class by the runners' names instead of its result order. -->
  <xsl:param name="param-option-order" select="'rank'"/>
  <!-- "true": under each runner the elapsed time at every control. -->
  <xsl:param name="param-option-splits" select="'false'"/>
  <xsl:variable name="points" select="boolean(/orvik/export/competitors/competitor/race-points)"/>

  <xsl:template match="/">
    <orvik version="2.29">
      <print>
        <paper name="A4" orientation="portrait" width="210" height="297"/>
        <static>
          <area target="all" top="10" left="15" width="180" height="14"/>
          <text top="0" left="0" width="140" height="8" font-face="sans-serif" font-size="14" font-bold="true"><xsl:value-of select="/orvik/export/event/name"/></text>
          <text top="0" left="140" width="40" height="6" align="right" font-face="sans-serif" font-size="9">$p / $P</text>
          <xsl:if test="$param-option-heading != ''">
            <text top="8" left="0" width="140" height="4" font-face="sans-serif" font-size="8"><xsl:value-of select="$param-option-heading"/></text>
          </xsl:if>
          <border x1="0" y1="12" x2="180" y2="12" border-width="0.3"/>
        </static>
        <flow>
          <area target="all" top="27" left="15" width="180" height="258"/>
          <xsl:for-each select="/orvik/export/classes/class[@selected = 'true']">
            <list>
              <list-head height="10">
                <text top="2" left="0" width="180" height="7" font-face="sans-serif" font-size="12" font-bold="true"><xsl:value-of select="name"/></text>
              </list-head>
              <column-head height="8">
                <text top="1" left="0" width="180" height="6" font-face="sans-serif" font-size="10" font-bold="true"><xsl:value-of select="name"/></text>
              </column-head>
              <list-foot height="4"/>
              <lines>
                <xsl:for-each select="result-list/competitor">
                  <!-- An empty key for every runner keeps the result order. -->
                  <xsl:sort select="key('competitor', @object-id)/name[$param-option-order = 'name']"/>
                  <xsl:variable name="runner" select="key('competitor', @object-id)"/>
                  <line height="5">
                    <text left="0" width="12" height="5" align="right" font-face="sans-serif" font-size="9"><xsl:choose><xsl:when test="string(@rank) != ''"><xsl:value-of select="@rank"/></xsl:when><xsl:otherwise><xsl:value-of select="$runner/status/@mark"/></xsl:otherwise></xsl:choose></text>
                    <text left="15" width="72" height="5" font-face="sans-serif" font-size="9"><xsl:value-of select="$runner/name"/></text>
                    <xsl:choose>
                      <xsl:when test="$points">
                        <text left="90" width="43" height="5" font-face="sans-serif" font-size="9"><xsl:value-of select="$runner/club"/></text>
                        <text left="135" width="28" height="5" align="right" font-face="sans-serif" font-size="9"><xsl:value-of select="$runner/result"/></text>
                        <text left="165" width="15" height="5" align="right" font-face="sans-serif" font-size="9"><xsl:value-of select="$runner/race-points"/></text>
                      </xsl:when>
                      <xsl:otherwise>
                        <text left="90" width="58" height="5" font-face="sans-serif" font-size="9"><xsl:value-of select="$runner/club"/></text>
                        <text left="150" width="30" height="5" align="right" font-face="sans-serif" font-size="9"><xsl:value-of select="$runner/result"/></text>
                      </xsl:otherwise>
                    </xsl:choose>
                  </line>
                  <xsl:if test="$param-option-splits = 'true' and $runner/course/laps/lap">
                    <line height="4">
                      <text left="15" width="165" height="4" font-face="sans-serif" font-size="7"><xsl:for-each select="$runner/course/laps/lap"><xsl:value-of select="@code"/>:<xsl:value-of select="@elapse"/><xsl:if test="position() != last()"><xsl:text>  </xsl:text></xsl:if></xsl:for-each></text>
                    </line>
                  </xsl:if>
                </xsl:for-each>
              </lines>
            </list>
          </xsl:for-each>
        </flow>
      </print>
    </orvik>
  </xsl:template>
</xsl:stylesheet>
