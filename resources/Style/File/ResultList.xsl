<?xml version="1.0" encoding="UTF-8"?>
<!-- The event document of the result list as it stands, with the runners of
     the selected classes and clubs only: a runner left out is missing from
     the competitors and from every list that names it, and each list counts
     the runners it keeps. A runner without a class or a club is kept while
     every class or every club is selected. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="xml" encoding="UTF-8" indent="no"/>
  <xsl:key name="runner" match="/orvik/export/competitors/competitor" use="@object-id"/>
  <xsl:key name="selected-class" match="/orvik/export/classes/class[@selected = 'true']" use="@object-id"/>
  <xsl:key name="selected-club" match="/orvik/export/clubs/club" use="@name-1"/>
  <xsl:variable name="every-class" select="not(/orvik/export/classes/class[@selected != 'true'])"/>
  <xsl:variable name="clubs" select="/orvik/export/clubs"/>
  <xsl:variable name="every-club" select="not(/orvik/export/competitors/competitor[club-1 != ''][not(key('selected-club', club-1))])"/>

  <xsl:template match="@*|node()">
    <xsl:copy><xsl:apply-templates select="@*|node()"/></xsl:copy>
  </xsl:template>

  <!-- A runner, or a list's line naming one. -->
  <xsl:template match="competitor[@object-id]">
    <xsl:variable name="kept"><xsl:call-template name="kept-mark"/></xsl:variable>
    <xsl:if test="$kept != ''">
      <xsl:copy><xsl:apply-templates select="@*|node()"/></xsl:copy>
    </xsl:if>
  </xsl:template>

  <xsl:template match="@count[../competitor[@object-id]]">
    <xsl:variable name="marks">
      <xsl:for-each select="../competitor[@object-id]"><xsl:call-template name="kept-mark"/></xsl:for-each>
    </xsl:variable>
    <xsl:attribute name="count"><xsl:value-of select="string-length($marks)"/></xsl:attribute>
  </xsl:template>

  <!-- "x" when the runner the current element names is written; an element
       naming no runner of the event stays. -->
  <xsl:template name="kept-mark">
    <xsl:variable name="runner" select="key('runner', @object-id)"/>
    <xsl:variable name="class" select="string($runner/class/@object-id)"/>
    <xsl:variable name="club" select="string($runner/club-1)"/>
    <xsl:if test="not($runner) or
                  ((key('selected-class', $class) or ($class = '' and $every-class)) and
                   (not($clubs) or key('selected-club', $club) or ($club = '' and $every-club)))">x</xsl:if>
  </xsl:template>
</xsl:stylesheet>
