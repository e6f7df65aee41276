<?xml version="1.0" encoding="UTF-8"?>
<!-- One XHTML page per data set: each runner's result, figures and legs. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns="http://www.w3.org/1999/xhtml">
  <xsl:output method="xml" encoding="UTF-8" indent="yes"
      doctype-public="-//W3C//DTD XHTML 1.0 Strict//EN"
      doctype-system="http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd"/>

  <xsl:template match="/each-analyzed-data">
    <html xml:lang="en">
      <head>
        <meta http-equiv="Content-Type" content="text/html; charset=UTF-8"/>
        <title><xsl:value-of select="@event-name"/> - <xsl:value-of select="@data-set-name"/></title>
      </head>
      <body>
        <h1><xsl:value-of select="@event-name"/></h1>
        <p><xsl:value-of select="@event-date"/>, <xsl:value-of select="@terrain"/></p>
        <h2><xsl:value-of select="@data-set-name"/></h2>
        <p><xsl:value-of select="@length"/> m, <xsl:value-of select="@climb"/> m climb,
          <xsl:value-of select="@controls"/> controls, <xsl:value-of select="@runners"/> runners</p>
        <table>
          <tr>
            <th>Rank</th><th>Name</th><th>Club</th><th>Result</th>
            <th>Cruise speed %</th><th>Miss time</th><th>Miss rate %</th>
            <xsl:for-each select="runner[1]/lap">
              <th><xsl:choose>
                <xsl:when test="position() = last()">F</xsl:when>
                <xsl:otherwise><xsl:value-of select="@index"/></xsl:otherwise>
              </xsl:choose></th>
            </xsl:for-each>
          </tr>
          <xsl:apply-templates select="runner"/>
        </table>
      </body>
    </html>
  </xsl:template>

  <!-- Each leg: the split time with its rank, the lap time with its rank below. -->
  <xsl:template match="runner">
    <tr>
      <td><xsl:value-of select="@rank"/></td>
      <td><xsl:value-of select="@runner-name"/></td>
      <td><xsl:value-of select="@club-name"/></td>
      <td><xsl:value-of select="@result"/></td>
      <td><xsl:value-of select="@cruise-speed"/></td>
      <td><xsl:value-of select="@total-miss-time"/></td>
      <td><xsl:value-of select="@miss-rate"/></td>
      <xsl:for-each select="lap">
        <td><xsl:value-of select="@split-time"/> (<xsl:value-of select="@split-rank"/>)<br/>
          <xsl:value-of select="@lap-time"/> (<xsl:value-of select="@lap-rank"/>)</td>
      </xsl:for-each>
    </tr>
  </xsl:template>
</xsl:stylesheet>
