<?xml version="1.0" encoding="UTF-8"?>
<!-- Race points by rank, class by class: a class's winner gets as many
     points as the class has ranked runners, and each rank below gets one
     point less for every runner ranked above it (points = ranked runners + 1
     - rank), so equal ranks get equal points; a runner without a rank gets
     none. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="xml" encoding="UTF-8" indent="yes"/>

  <xsl:template match="/">
    <race-point>
      <xsl:for-each select="/orvik/export/classes/class">
        <xsl:variable name="ranked" select="result-list/competitor[number(@rank) &gt;= 1]"/>
        <xsl:for-each select="$ranked">
          <competitor object-id="{@object-id}" point="{count($ranked) + 1 - number(@rank)}"/>
        </xsl:for-each>
      </xsl:for-each>
    </race-point>
  </xsl:template>
</xsl:stylesheet>
