<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="nl_NL">
<context>
    <name>ActionChoiceDialog</name>
    <message>
        <source>Select an action:</source>
        <translation>Selecteer een actie:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Show this window during startup</source>
        <translation>Dit venster bij het opstarten tonen</translation>
    </message>
</context>
<context>
    <name>AnalysisPlotLineThickness</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Lijndikte</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 punt</translation>
    </message>
    <message>
        <source>2 points</source>
        <translation>2 punten</translation>
    </message>
    <message>
        <source>3 points</source>
        <translation>3 punten</translation>
    </message>
</context>
<context>
    <name>DataMode</name>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Norm</translation>
    </message>
</context>
<context>
    <name>FirmwareChangelogViewer</name>
    <message>
        <source>Changelog</source>
        <translation>Wijzigingslog</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>%1w </source>
        <translation>%1w </translation>
    </message>
    <message>
        <source>%1d </source>
        <translation>%1d </translation>
    </message>
    <message>
        <source>%1h </source>
        <translation>%1h </translation>
    </message>
    <message>
        <source>%1min </source>
        <translation>%1min </translation>
    </message>
    <message>
        <source>%1s </source>
        <translation>%1s </translation>
    </message>
    <message>
        <source>%1ms </source>
        <translation>%1ms </translation>
    </message>
    <message>
        <source>%1TRANSLATE_micro_s </source>
        <translation>%1µs </translation>
    </message>
    <message>
        <source>%1ns </source>
        <translation>%1ns </translation>
    </message>
    <message>
        <source>w </source>
        <translation>w </translation>
    </message>
    <message>
        <source>d </source>
        <translation>d </translation>
    </message>
    <message>
        <source>h </source>
        <translation>h </translation>
    </message>
    <message>
        <source>short_minute</source>
        <translation>min </translation>
    </message>
    <message>
        <source>%1ns</source>
        <translation>%1ns</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>VA</source>
        <translation>VA</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>var</source>
        <translation>var</translation>
    </message>
    <message>
        <source>VAh</source>
        <translation>VAh</translation>
    </message>
    <message>
        <source>Wh</source>
        <translation>Wh</translation>
    </message>
    <message>
        <source>varh</source>
        <translation>varh</translation>
    </message>
    <message>
        <source>short_femto</source>
        <translation>f</translation>
    </message>
    <message>
        <source>short_pico</source>
        <translation>p</translation>
    </message>
    <message>
        <source>short_nano</source>
        <translation>n</translation>
    </message>
    <message>
        <source>short_micro</source>
        <translation>µ</translation>
    </message>
    <message>
        <source>short_mili</source>
        <translation>m</translation>
    </message>
    <message>
        <source>short_kilo</source>
        <translation>k</translation>
    </message>
    <message>
        <source>short_mega</source>
        <translation>M</translation>
    </message>
    <message>
        <source>short_giga</source>
        <translation>G</translation>
    </message>
    <message>
        <source>short_tera</source>
        <translation>T</translation>
    </message>
    <message>
        <source>short_peta</source>
        <translation>P</translation>
    </message>
    <message>
        <source>5TRANSLATE_micro_s</source>
        <translation>5µs</translation>
    </message>
    <message>
        <source>10TRANSLATE_micro_s</source>
        <translation>10µs</translation>
    </message>
    <message>
        <source>50TRANSLATE_micro_s</source>
        <translation>50µs</translation>
    </message>
    <message>
        <source>100TRANSLATE_micro_s</source>
        <translation>100µs</translation>
    </message>
    <message>
        <source>500TRANSLATE_micro_s</source>
        <translation>500µs</translation>
    </message>
    <message>
        <source>dV/dt (%1/%2 for %3)</source>
        <translation>dV/dt (%1/%2 gedurende %3)</translation>
    </message>
    <message>
        <source>Estimated recording time:</source>
        <translation>Geschatte registratieduur:</translation>
    </message>
    <message>
        <source>Rapid voltage changes</source>
        <translation>Snelle spanningsveranderingen</translation>
    </message>
    <message>
        <source>Waveshape variations U</source>
        <translation>Golfvormvariaties U</translation>
    </message>
    <message>
        <source>Phase jumps U</source>
        <translation>Fasesprongen U</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Mains signalling (%1%2)</source>
        <translation>Netsignaalspanning (%1%2)</translation>
    </message>
    <message>
        <source>Waveform (%1)</source>
        <translation>Golfvorm (%1)</translation>
    </message>
    <message>
        <source>Transient (%1)</source>
        <translation>Transiënt (%1)</translation>
    </message>
    <message>
        <source>RMS (%1)</source>
        <translation>RMS (%1)</translation>
    </message>
    <message>
        <source>Value/duration</source>
        <translation>Waarde/duur</translation>
    </message>
    <message>
        <source>ANSI/CBEMA</source>
        <translation>ANSI/CBEMA</translation>
    </message>
    <message>
        <source>Time plot</source>
        <translation>Tijdgrafiek</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L2*</source>
        <translation>L2*</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>L1-2</source>
        <translation>L1-2</translation>
    </message>
    <message>
        <source>L1-2*</source>
        <translation>L1-2*</translation>
    </message>
    <message>
        <source>L2-3</source>
        <translation>L2-3</translation>
    </message>
    <message>
        <source>L2*-3</source>
        <translation>L2*-3</translation>
    </message>
    <message>
        <source>L3-1</source>
        <translation>L3-1</translation>
    </message>
    <message>
        <source>L1-PE</source>
        <translation>L1-PE</translation>
    </message>
    <message>
        <source>L2-PE</source>
        <translation>L2-PE</translation>
    </message>
    <message>
        <source>L2*-PE</source>
        <translation>L2*-PE</translation>
    </message>
    <message>
        <source>L3-PE</source>
        <translation>L3-PE</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>B*</source>
        <translation>B*</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>N-PE</source>
        <translation>N-PE</translation>
    </message>
    <message>
        <source>A-B</source>
        <translation>A-B</translation>
    </message>
    <message>
        <source>B-C</source>
        <translation>B-C</translation>
    </message>
    <message>
        <source>C-A</source>
        <translation>C-A</translation>
    </message>
    <message>
        <source>A-PE</source>
        <translation>A-PE</translation>
    </message>
    <message>
        <source>B-PE</source>
        <translation>B-PE</translation>
    </message>
    <message>
        <source>B*-PE</source>
        <translation>B*-PE</translation>
    </message>
    <message>
        <source>C-PE</source>
        <translation>C-PE</translation>
    </message>
    <message>
        <source>L+</source>
        <translation>L+</translation>
    </message>
    <message>
        <source>L-</source>
        <translation>L-</translation>
    </message>
    <message>
        <source>L+/L-</source>
        <translation>L+/L-</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAAL</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Primair</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Secundair</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Verhouding</translation>
    </message>
    <message>
        <source>Voltages and currents</source>
        <translation>Spanningen en stromen</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Vermogens</translation>
    </message>
    <message>
        <source>Powers and harmonics</source>
        <translation>Vermogens en harmonischen</translation>
    </message>
    <message>
        <source>Mains frequency (synchronous connection)</source>
        <translation>Netfrequentie (synchrone verbinding)</translation>
    </message>
    <message>
        <source>max.</source>
        <translation>max.</translation>
    </message>
    <message>
        <source>TDD</source>
        <translation>TDD</translation>
    </message>
    <message>
        <source>I &lt; min</source>
        <translation>I &lt; min</translation>
    </message>
    <message>
        <source>I &gt; max</source>
        <translation>I &gt; max</translation>
    </message>
    <message>
        <source>I &amp;lt; min</source>
        <translation>I &amp;lt; min</translation>
    </message>
    <message>
        <source>I &amp;gt; max</source>
        <translation>I &amp;gt; max</translation>
    </message>
    <message>
        <source>U CF &lt; min</source>
        <translation>U CF &lt; min</translation>
    </message>
    <message>
        <source>U CF &gt; max</source>
        <translation>U CF &gt; max</translation>
    </message>
    <message>
        <source>U CF &amp;lt; min</source>
        <translation>U CF &amp;lt; min</translation>
    </message>
    <message>
        <source>U CF &amp;gt; max</source>
        <translation>U CF &amp;gt; max</translation>
    </message>
    <message>
        <source>I CF &lt; min</source>
        <translation>I CF &lt; min</translation>
    </message>
    <message>
        <source>I CF &gt; max</source>
        <translation>I CF &gt; max</translation>
    </message>
    <message>
        <source>I CF &amp;lt; min</source>
        <translation>I CF &amp;lt; min</translation>
    </message>
    <message>
        <source>I CF &amp;gt; max</source>
        <translation>I CF &amp;gt; max</translation>
    </message>
    <message>
        <source>f &lt; min</source>
        <translation>f &lt; min</translation>
    </message>
    <message>
        <source>f &gt; max</source>
        <translation>f &gt; max</translation>
    </message>
    <message>
        <source>f &amp;lt; min</source>
        <translation>f &amp;lt; min</translation>
    </message>
    <message>
        <source>f &amp;gt; max</source>
        <translation>f &amp;gt; max</translation>
    </message>
    <message>
        <source>P &lt; min</source>
        <translation>P &lt; min</translation>
    </message>
    <message>
        <source>P &gt; max</source>
        <translation>P &gt; max</translation>
    </message>
    <message>
        <source>P &amp;lt; min</source>
        <translation>P &amp;lt; min</translation>
    </message>
    <message>
        <source>P &amp;gt; max</source>
        <translation>P &amp;gt; max</translation>
    </message>
    <message>
        <source>QB &lt; min</source>
        <translation>QB &lt; min</translation>
    </message>
    <message>
        <source>QB &gt; max</source>
        <translation>QB &gt; max</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;B&lt;/sub&gt; &amp;lt; min</source>
        <translation>Q&lt;sub&gt;B&lt;/sub&gt; &amp;lt; min</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;B&lt;/sub&gt; &amp;gt; max</source>
        <translation>Q&lt;sub&gt;B&lt;/sub&gt; &amp;gt; max</translation>
    </message>
    <message>
        <source>S &lt; min</source>
        <translation>S &lt; min</translation>
    </message>
    <message>
        <source>S &gt; max</source>
        <translation>S &gt; max</translation>
    </message>
    <message>
        <source>S &amp;lt; min</source>
        <translation>S &amp;lt; min</translation>
    </message>
    <message>
        <source>S &amp;gt; max</source>
        <translation>S &amp;gt; max</translation>
    </message>
    <message>
        <source>D &lt; min</source>
        <translation>D &lt; min</translation>
    </message>
    <message>
        <source>D &gt; max</source>
        <translation>D &gt; max</translation>
    </message>
    <message>
        <source>D &amp;lt; min</source>
        <translation>D &amp;lt; min</translation>
    </message>
    <message>
        <source>D &amp;gt; max</source>
        <translation>D &amp;gt; max</translation>
    </message>
    <message>
        <source>PF &lt; min</source>
        <translation>PF &lt; min</translation>
    </message>
    <message>
        <source>PF &gt; max</source>
        <translation>PF &gt; max</translation>
    </message>
    <message>
        <source>PF &amp;lt; min</source>
        <translation>PF &amp;lt; min</translation>
    </message>
    <message>
        <source>PF &amp;gt; max</source>
        <translation>PF &amp;gt; max</translation>
    </message>
    <message>
        <source>U DC &lt; min</source>
        <translation>U DC &lt; min</translation>
    </message>
    <message>
        <source>U DC &gt; max</source>
        <translation>U DC &gt; max</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;DC&lt;/sub&gt; &amp;lt; min</source>
        <translation>U&lt;sub&gt;DC&lt;/sub&gt; &amp;lt; min</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;DC&lt;/sub&gt; &amp;gt; max</source>
        <translation>U&lt;sub&gt;DC&lt;/sub&gt; &amp;gt; max</translation>
    </message>
    <message>
        <source>I DC &lt; min</source>
        <translation>I DC &lt; min</translation>
    </message>
    <message>
        <source>I DC &gt; max</source>
        <translation>I DC &gt; max</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;DC&lt;/sub&gt; &amp;lt; min</source>
        <translation>I&lt;sub&gt;DC&lt;/sub&gt; &amp;lt; min</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;DC&lt;/sub&gt; &amp;gt; max</source>
        <translation>I&lt;sub&gt;DC&lt;/sub&gt; &amp;gt; max</translation>
    </message>
    <message>
        <source>Q1 &lt; min</source>
        <translation>Q1 &lt; min</translation>
    </message>
    <message>
        <source>Q1 &gt; max</source>
        <translation>Q1 &gt; max</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;1&lt;/sub&gt; &amp;lt; min</source>
        <translation>Q&lt;sub&gt;1&lt;/sub&gt; &amp;lt; min</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;1&lt;/sub&gt; &amp;gt; max</source>
        <translation>Q&lt;sub&gt;1&lt;/sub&gt; &amp;gt; max</translation>
    </message>
    <message>
        <source>Sn &lt; min</source>
        <translation>Sn &lt; min</translation>
    </message>
    <message>
        <source>Sn &gt; max</source>
        <translation>Sn &gt; max</translation>
    </message>
    <message>
        <source>S&lt;sub&gt;N&lt;/sub&gt; &amp;lt; min</source>
        <translation>S&lt;sub&gt;N&lt;/sub&gt; &amp;lt; min</translation>
    </message>
    <message>
        <source>S&lt;sub&gt;N&lt;/sub&gt; &amp;gt; max</source>
        <translation>S&lt;sub&gt;N&lt;/sub&gt; &amp;gt; max</translation>
    </message>
    <message>
        <source> &lt; min</source>
        <translation> &lt; min</translation>
    </message>
    <message>
        <source> &gt; max</source>
        <translation> &gt; max</translation>
    </message>
    <message>
        <source> &amp;lt; min</source>
        <translation> &amp;lt; min</translation>
    </message>
    <message>
        <source> &amp;gt; max</source>
        <translation> &amp;gt; max</translation>
    </message>
    <message>
        <source>L+ &lt; min</source>
        <translation>L+ &lt; min</translation>
    </message>
    <message>
        <source>L+ &gt; max</source>
        <translation>L+ &gt; max</translation>
    </message>
    <message>
        <source>L+ &amp;lt; min</source>
        <translation>L+ &amp;lt; min</translation>
    </message>
    <message>
        <source>L+ &amp;gt; max</source>
        <translation>L+ &amp;gt; max</translation>
    </message>
    <message>
        <source>C- &lt; min</source>
        <translation>C- &lt; min</translation>
    </message>
    <message>
        <source>C- &gt; max</source>
        <translation>C- &gt; max</translation>
    </message>
    <message>
        <source>C- &amp;lt; min</source>
        <translation>C- &amp;lt; min</translation>
    </message>
    <message>
        <source>C- &amp;gt; max</source>
        <translation>C- &amp;gt; max</translation>
    </message>
    <message>
        <source>L- &lt; min</source>
        <translation>L- &lt; min</translation>
    </message>
    <message>
        <source>L- &gt; max</source>
        <translation>L- &gt; max</translation>
    </message>
    <message>
        <source>L- &amp;lt; min</source>
        <translation>L- &amp;lt; min</translation>
    </message>
    <message>
        <source>L- &amp;gt; max</source>
        <translation>L- &amp;gt; max</translation>
    </message>
    <message>
        <source>C+ &lt; min</source>
        <translation>C+ &lt; min</translation>
    </message>
    <message>
        <source>C+ &gt; max</source>
        <translation>C+ &gt; max</translation>
    </message>
    <message>
        <source>C+ &amp;lt; min</source>
        <translation>C+ &amp;lt; min</translation>
    </message>
    <message>
        <source>C+ &amp;gt; max</source>
        <translation>C+ &amp;gt; max</translation>
    </message>
    <message>
        <source>U THD &gt; max</source>
        <translation>U THD &gt; max</translation>
    </message>
    <message>
        <source>U THD&lt;sub&gt;F&lt;/sub&gt; &amp;gt; max</source>
        <translation>U THD&lt;sub&gt;F&lt;/sub&gt; &amp;gt; max</translation>
    </message>
    <message>
        <source>I THD &gt; max</source>
        <translation>I THD &gt; max</translation>
    </message>
    <message>
        <source>I THD&lt;sub&gt;F&lt;/sub&gt; &amp;gt; max</source>
        <translation>I THD&lt;sub&gt;F&lt;/sub&gt; &amp;gt; max</translation>
    </message>
    <message>
        <source>K factor &gt; max</source>
        <translation>K-factor &gt; max</translation>
    </message>
    <message>
        <source>K factor &amp;gt; max</source>
        <translation>K-factor &amp;gt; max</translation>
    </message>
    <message>
        <source>U2/U1 &gt; max</source>
        <translation>U2/U1 &gt; max</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt; &amp;gt; max</source>
        <translation>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt; &amp;gt; max</translation>
    </message>
    <message>
        <source>I2/I1 &gt; max</source>
        <translation>I2/I1 &gt; max</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt; &amp;gt; max</source>
        <translation>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt; &amp;gt; max</translation>
    </message>
    <message>
        <source>PST &gt; max</source>
        <translation>PST &gt; max</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;ST&lt;/sub&gt; &amp;gt; max</source>
        <translation>P&lt;sub&gt;ST&lt;/sub&gt; &amp;gt; max</translation>
    </message>
    <message>
        <source>PLT &gt; max</source>
        <translation>PLT &gt; max</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;LT&lt;/sub&gt; &amp;gt; max</source>
        <translation>P&lt;sub&gt;LT&lt;/sub&gt; &amp;gt; max</translation>
    </message>
    <message>
        <source>U TID &gt; max</source>
        <translation>U TID &gt; max</translation>
    </message>
    <message>
        <source>U TID &amp;gt; max</source>
        <translation>U TID &amp;gt; max</translation>
    </message>
    <message>
        <source>I TID &gt; max</source>
        <translation>I TID &gt; max</translation>
    </message>
    <message>
        <source>I TID &amp;gt; max</source>
        <translation>I TID &amp;gt; max</translation>
    </message>
    <message>
        <source>EQ%1L+ &gt; max</source>
        <translation>EQ%1L+ &gt; max</translation>
    </message>
    <message>
        <source>EQ%1L+ &amp;gt; max</source>
        <translation>EQ%1L+ &amp;gt; max</translation>
    </message>
    <message>
        <source>EQ%1C- &gt; max</source>
        <translation>EQ%1C- &gt; max</translation>
    </message>
    <message>
        <source>EQ%1C- &amp;gt; max</source>
        <translation>EQ%1C- &amp;gt; max</translation>
    </message>
    <message>
        <source>EQ%1L- &gt; max</source>
        <translation>EQ%1L- &gt; max</translation>
    </message>
    <message>
        <source>EQ%1L- &amp;gt; max</source>
        <translation>EQ%1L- &amp;gt; max</translation>
    </message>
    <message>
        <source>EQ%1C+ &gt; max</source>
        <translation>EQ%1C+ &gt; max</translation>
    </message>
    <message>
        <source>EQ%1C+ &amp;gt; max</source>
        <translation>EQ%1C+ &amp;gt; max</translation>
    </message>
    <message>
        <source>EP+ &gt; max</source>
        <translation>EP+ &gt; max</translation>
    </message>
    <message>
        <source>EP- &gt; max</source>
        <translation>EP- &gt; max</translation>
    </message>
    <message>
        <source>EP+ &amp;gt; max</source>
        <translation>EP+ &amp;gt; max</translation>
    </message>
    <message>
        <source>EP- &amp;gt; max</source>
        <translation>EP- &amp;gt; max</translation>
    </message>
    <message>
        <source>EQ+ &gt; max</source>
        <translation>EQ+ &gt; max</translation>
    </message>
    <message>
        <source>EQ- &gt; max</source>
        <translation>EQ- &gt; max</translation>
    </message>
    <message>
        <source>EQ+ &amp;gt; max</source>
        <translation>EQ+ &amp;gt; max</translation>
    </message>
    <message>
        <source>EQ- &amp;gt; max</source>
        <translation>EQ- &amp;gt; max</translation>
    </message>
    <message>
        <source>ES &gt; max</source>
        <translation>ES &gt; max</translation>
    </message>
    <message>
        <source>ES &amp;gt; max</source>
        <translation>ES &amp;gt; max</translation>
    </message>
    <message>
        <source>U H %1 &gt; max</source>
        <translation>U H %1 &gt; max</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;H%1&lt;/sub&gt; &amp;gt; max</source>
        <translation>U&lt;sub&gt;H%1&lt;/sub&gt; &amp;gt; max</translation>
    </message>
    <message>
        <source>I H %1 &gt; max</source>
        <translation>I H %1 &gt; max</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;H%1&lt;/sub&gt; &amp;gt; max</source>
        <translation>I&lt;sub&gt;H%1&lt;/sub&gt; &amp;gt; max</translation>
    </message>
    <message>
        <source>U IH %1 &gt; max</source>
        <translation>U IH %1 &gt; max</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;IH%1&lt;/sub&gt; &amp;gt; max</source>
        <translation>U&lt;sub&gt;IH%1&lt;/sub&gt; &amp;gt; max</translation>
    </message>
    <message>
        <source>I IH %1 &gt; max</source>
        <translation>I IH %1 &gt; max</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;IH%1&lt;/sub&gt; &amp;gt; max</source>
        <translation>I&lt;sub&gt;IH%1&lt;/sub&gt; &amp;gt; max</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Waveshape variation U</source>
        <translation>Golfvormvariatie U</translation>
    </message>
    <message>
        <source>Phase jump U</source>
        <translation>Fasesprong U</translation>
    </message>
    <message>
        <source>V dip</source>
        <translation>Dip U</translation>
    </message>
    <message>
        <source>V swell</source>
        <translation>Verhoging U</translation>
    </message>
    <message>
        <source>V interruption</source>
        <translation>Onderbreking U</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>U &amp;gt; max</source>
        <translation>U &amp;gt; max</translation>
    </message>
    <message>
        <source>U &gt; max</source>
        <translation>U &gt; max</translation>
    </message>
    <message>
        <source>unknown(%1)</source>
        <translation>onbekend(%1)</translation>
    </message>
    <message>
        <source>Immediate - start recording immediately after pressing START/STOP button.</source>
        <translation>Direct – de registratie start direct na het indrukken van de knop START/STOP.</translation>
    </message>
    <message>
        <source>According to schedule - after pressing START/STOP button analyzer
will be waiting for specified time to start recording.</source>
        <translation>Volgens planning – na het indrukken van de knop START/STOP wacht de analysator
op de ingestelde tijd om de registratie te starten.</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Drempel</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Volgens planning</translation>
    </message>
    <message>
        <source>Inrush</source>
        <translation>Inschakelstroom</translation>
    </message>
    <message>
        <source>s</source>
        <comment>duration</comment>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>ReportsTariffsHtml</name>
    <message>
        <source>Energy cost report</source>
        <translation>Energiekostenrapport</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Report number:</source>
        <translation>Rapportnummer:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation>Stop:</translation>
    </message>
    <message>
        <source>Intervals priced:</source>
        <translation>Geprijsde intervallen:</translation>
    </message>
    <message>
        <source>Intervals without data:</source>
        <translation>Intervallen zonder gegevens:</translation>
    </message>
    <message>
        <source>Single-zone tariff (C11)</source>
        <translation>Enkelvoudig tarief (C11)</translation>
    </message>
    <message>
        <source>Multi-zone tariff (C12a)</source>
        <translation>Meervoudig tarief (C12a)</translation>
    </message>
    <message>
        <source>Annual tariff (C22a)</source>
        <translation>Jaartarief (C22a)</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prijs</translation>
    </message>
    <message>
        <source>Energy [kWh]</source>
        <translation>Energie [kWh]</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Cost plot</source>
        <translation>Kostengrafiek</translation>
    </message>
    <message>
        <source>Orange: peak hours; blue: off-peak hours.</source>
        <translation>Oranje: piekuren; blauw: daluren.</translation>
    </message>
</context>
<context>
    <name>ReportsTariffsText</name>
    <message>
        <source>Energy cost report</source>
        <translation>Energiekostenrapport</translation>
    </message>
    <message>
        <source>Report number:</source>
        <translation>Rapportnummer:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation>Stop:</translation>
    </message>
    <message>
        <source>Intervals priced:</source>
        <translation>Geprijsde intervallen:</translation>
    </message>
    <message>
        <source>Intervals without data:</source>
        <translation>Intervallen zonder gegevens:</translation>
    </message>
    <message>
        <source>Single-zone tariff (C11)</source>
        <translation>Enkelvoudig tarief (C11)</translation>
    </message>
    <message>
        <source>Multi-zone tariff (C12a)</source>
        <translation>Meervoudig tarief (C12a)</translation>
    </message>
    <message>
        <source>Annual tariff (C22a)</source>
        <translation>Jaartarief (C22a)</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prijs</translation>
    </message>
    <message>
        <source>Energy [kWh]</source>
        <translation>Energie [kWh]</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
</context>
<context>
    <name>ReportsUserGenerator</name>
    <message>
        <source>Fast stream data</source>
        <translation>Snelle datastroom</translation>
    </message>
    <message>
        <source>A/D overflow</source>
        <translation>A/D-overloop</translation>
    </message>
    <message>
        <source>time resynchronization</source>
        <translation>tijdhersynchronisatie</translation>
    </message>
    <message>
        <source>GPS no synchronization</source>
        <translation>GPS geen synchronisatie</translation>
    </message>
    <message>
        <source>PLL no synchronization</source>
        <translation>PLL geen synchronisatie</translation>
    </message>
    <message>
        <source>event</source>
        <translation>gebeurtenis</translation>
    </message>
    <message>
        <source>Analyzer:</source>
        <translation>Analyser:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Van:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Tot:</translation>
    </message>
    <message>
        <source>Recording start</source>
        <translation>Start registratie</translation>
    </message>
    <message>
        <source>Recording stop</source>
        <translation>Stop registratie</translation>
    </message>
    <message>
        <source>Number of events:</source>
        <translation>Aantal gebeurtenissen:</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Vlaggen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
</context>
<context>
    <name>Vtl15::NormTracker</name>
    <message>
        <source>Recording default settings</source>
        <translation>Standaardinstellingen registratie</translation>
    </message>
    <message>
        <source>Standard default settings</source>
        <translation>Standaardinstellingen norm</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmonischen</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Interharmonischen</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Aanvullend</translation>
    </message>
    <message>
        <source>MODIFIED</source>
        <translation>gewijzigd</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Registratie-instellingen</translation>
    </message>
    <message>
        <source>Default standard</source>
        <translation>Standaardnorm</translation>
    </message>
</context>
<context>
    <name>Vtl15::ScanRefusal</name>
    <message>
        <source>%1 is not an analyzer's card: its identification file (%4 bytes) is not one an analyzer writes.</source>
        <translation>%1 is geen kaart van een analyser: het identificatiebestand (%4 bytes) is er geen dat een analyser schrijft.</translation>
    </message>
    <message>
        <source>%1: the %2 with serial number %3 is not offered: %3 is not a serial number of this model (%4).</source>
        <translation>%1: de %2 met serienummer %3 wordt niet aangeboden: %3 is geen serienummer van dit model (%4).</translation>
    </message>
    <message>
        <source>%1: the card of the %2 with serial number %3 is not offered: its file %4 is missing.</source>
        <translation>%1: de kaart van de %2 met serienummer %3 wordt niet aangeboden: het bestand %4 ontbreekt.</translation>
    </message>
</context>
<context>
    <name>Vtl15::StandardSettingsUpdateDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CagDialogFactory</name>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>or</source>
        <translation>of</translation>
    </message>
    <message>
        <source>, </source>
        <comment>NormFileError</comment>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <comment>NormFileError</comment>
        <translation> en </translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Let op!</translation>
    </message>
    <message>
        <source>Settings are not saved! Please confirm settings overwrite.</source>
        <translation>Instellingen zijn niet opgeslagen! Bevestig het overschrijven van de instellingen.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Settings read completed successfully.</source>
        <translation>Instellingen zijn met succes gelezen.</translation>
    </message>
    <message>
        <source>Please confirm settings write to analyzer.</source>
        <translation>Bevestig het schrijven van de instellingen naar de analyser.</translation>
    </message>
    <message>
        <source>Writing new settings will erase all data recorded on the memory card.</source>
        <translation>Het schrijven van nieuwe instellingen wist alle op de geheugenkaart geregistreerde gegevens.</translation>
    </message>
    <message>
        <source>Please confirm selected settings write to analyzer.</source>
        <translation>Bevestig het schrijven van de geselecteerde instellingen naar de analyser.</translation>
    </message>
    <message>
        <source>Writing new selected settings will erase data from selected configuration recorded on the memory card.</source>
        <translation>Het schrijven van de nieuwe geselecteerde instellingen wist de op de geheugenkaart geregistreerde gegevens van de geselecteerde configuratie.</translation>
    </message>
    <message>
        <source>Settings write completed successfully.</source>
        <translation>Instellingen zijn met succes geschreven.</translation>
    </message>
    <message>
        <source>Settings write failure!</source>
        <translation>Schrijven van instellingen mislukt!</translation>
    </message>
    <message>
        <source>Can't send settings. The analyzer is logging data now.</source>
        <translation>Kan instellingen niet verzenden. De analyser registreert op dit moment gegevens.</translation>
    </message>
    <message>
        <source>Can't send settings. Invalid analyzer connected.</source>
        <translation>Kan instellingen niet verzenden. Ongeldige analyser aangesloten.</translation>
    </message>
    <message>
        <source>Invalid scheduler time.</source>
        <translation>Ongeldige plannertijd.</translation>
    </message>
    <message>
        <source>Settings according to standard will change measurement point configuration.&lt;br&gt;</source>
        <translation>Instellingen volgens norm wijzigen de configuratie van het meetpunt.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation>Weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>Are you sure you want to restore &lt;b&gt;default values&lt;/b&gt; ?</source>
        <translation>Weet u zeker dat u de &lt;b&gt;standaardwaarden&lt;/b&gt; wilt herstellen?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unable to read user default settings!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kan de standaardinstellingen van de gebruiker niet lezen!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Settings file not found.</source>
        <translation>Instellingenbestand niet gevonden.</translation>
    </message>
    <message>
        <source>Factory settings readed instead.</source>
        <translation>In plaats daarvan zijn de fabrieksinstellingen gelezen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Settings load failure!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Laden van instellingen mislukt!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Invalid file</source>
        <translation>Ongeldig bestand</translation>
    </message>
    <message>
        <source>&lt;b&gt;Reading error!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Leesfout!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Selected file isn't a valid analysis file.</source>
        <translation>Het geselecteerde bestand is geen geldig analysebestand.</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Invalid data detected - analysis range error. Do you want to proceed data recovery?</source>
        <translation>Ongeldige gegevens gevonden - fout in analysebereik. Wilt u gegevensherstel uitvoeren?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unable to recover data!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kan gegevens niet herstellen!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>There are more than %1 values selected. Plot will show the first %1 values only.</source>
        <translation>Er zijn meer dan %1 waarden geselecteerd. De grafiek toont alleen de eerste %1 waarden.</translation>
    </message>
    <message>
        <source>Erase data after import?</source>
        <translation>Gegevens na import wissen?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unable to start recording!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kan registratie niet starten!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>No disk space left for given point.</source>
        <translation>Geen schijfruimte over voor het opgegeven meetpunt.</translation>
    </message>
    <message>
        <source>Only livemode available.</source>
        <translation>Alleen live-modus beschikbaar.</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Bediening</translation>
    </message>
    <message>
        <source>Scheduler time is stale.</source>
        <translation>Plannertijd is verlopen.</translation>
    </message>
    <message>
        <source>Connection lost!</source>
        <translation>Verbinding verbroken!</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbinding</translation>
    </message>
    <message>
        <source>Security setting set failure.</source>
        <translation>Instellen van beveiligingsinstelling mislukt.</translation>
    </message>
    <message>
        <source>Analyzer settings</source>
        <translation>Analyserinstellingen</translation>
    </message>
    <message>
        <source>Setting set completed successfully.</source>
        <translation>Instelling is met succes ingesteld.</translation>
    </message>
    <message>
        <source>Can't send setting. The analyzer is logging data now.</source>
        <translation>Kan instelling niet verzenden. De analyser registreert op dit moment gegevens.</translation>
    </message>
    <message>
        <source>Data with later time of recording has been detected. Change to earlier time is forbidden. In order to set earlier time, save recorded data to disk and remove data from memory card.</source>
        <translation>Er zijn gegevens met een latere registratietijd gevonden. Wijzigen naar een eerdere tijd is niet toegestaan. Om een eerdere tijd in te stellen, slaat u de geregistreerde gegevens op schijf op en verwijdert u de gegevens van de geheugenkaart.</translation>
    </message>
    <message>
        <source>Unable to import!</source>
        <translation>Kan niet importeren!</translation>
    </message>
    <message>
        <source>Incorrect connection type.</source>
        <translation>Onjuist aansluittype.</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>There are more than 12 columns selected. Report will contain the first 12 columns only.</source>
        <translation>Er zijn meer dan 12 kolommen geselecteerd. Het rapport bevat alleen de eerste 12 kolommen.</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>Gebruikersrapport</translation>
    </message>
    <message>
        <source>There are more than 1.000.000 cells selected. To copy more than 1.000.000 cells use report save option.</source>
        <translation>Er zijn meer dan 1.000.000 cellen geselecteerd. Gebruik de optie rapport opslaan om meer dan 1.000.000 cellen te kopiëren.</translation>
    </message>
    <message>
        <source>There are more than 1.000.000 cells selected. To view more than 1.000.000 cells use report save option.</source>
        <translation>Er zijn meer dan 1.000.000 cellen geselecteerd. Gebruik de optie rapport opslaan om meer dan 1.000.000 cellen te bekijken.</translation>
    </message>
    <message>
        <source>Report generation failed!</source>
        <translation>Rapport genereren mislukt!</translation>
    </message>
    <message>
        <source>Not enough data.</source>
        <translation>Onvoldoende gegevens.</translation>
    </message>
    <message>
        <source>Report according to standard</source>
        <translation>Rapport volgens norm</translation>
    </message>
    <message>
        <source>Report generation aborted!</source>
        <translation>Rapport genereren afgebroken!</translation>
    </message>
    <message>
        <source>Probes phase set completed successfully.</source>
        <translation>Fase van de sondes is met succes ingesteld.</translation>
    </message>
    <message>
        <source>Probes phase</source>
        <translation>Fase van de sondes</translation>
    </message>
    <message>
        <source>Can't send probes phase. The analyzer is logging data now.</source>
        <translation>Kan fase van de sondes niet verzenden. De analyser registreert op dit moment gegevens.</translation>
    </message>
    <message>
        <source>Data removed successfully.</source>
        <translation>Gegevens met succes verwijderd.</translation>
    </message>
    <message>
        <source>Remove data</source>
        <translation>Gegevens verwijderen</translation>
    </message>
    <message>
        <source>Card formated successfully.</source>
        <translation>Kaart met succes geformatteerd.</translation>
    </message>
    <message>
        <source>Can't remove data. The analyzer is logging data now.</source>
        <translation>Kan gegevens niet verwijderen. De analyser registreert op dit moment gegevens.</translation>
    </message>
    <message>
        <source>Can't format card. The analyzer is logging data now.</source>
        <translation>Kan kaart niet formatteren. De analyser registreert op dit moment gegevens.</translation>
    </message>
    <message>
        <source>You are connected to another analyzer, than edited.</source>
        <translation>U bent verbonden met een andere analyser dan de bewerkte.</translation>
    </message>
    <message>
        <source>Analyzer not connected.</source>
        <translation>Analyser niet verbonden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Import aborted!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Import afgebroken!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>&lt;b&gt;Import data failed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Importeren van gegevens mislukt!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Import failed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Importeren mislukt!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation>Ongeldige gegevens</translation>
    </message>
    <message>
        <source>Obslote version of data format</source>
        <translation>Verouderde versie van het gegevensformaat</translation>
    </message>
    <message>
        <source>Restore communication mode failed!&lt;br&gt;</source>
        <translation>Herstellen van de communicatiemodus mislukt!&lt;br&gt;</translation>
    </message>
    <message>
        <source>Press START button on your analyzer to force disable mass storage mode.</source>
        <translation>Druk op de START-knop van uw analyser om de massaopslagmodus geforceerd uit te schakelen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Wrong PIN format!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Onjuist PIN-formaat!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The proper format is:</source>
        <translation>Het juiste formaat is:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Wrong serial number format!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Onjuist serienummerformaat!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Analyzer with this hardware version does not support:</source>
        <translation>Een analyser met deze hardwareversie ondersteunt niet:</translation>
    </message>
    <message>
        <source>- automatic probes selection</source>
        <translation>- automatische selectie van sondes</translation>
    </message>
    <message>
        <source>Minimal hardware version required: HWg.</source>
        <translation>Minimaal vereiste hardwareversie: HWg.</translation>
    </message>
    <message>
        <source>Please:</source>
        <translation>Gelieve:</translation>
    </message>
    <message>
        <source>- select probes manually</source>
        <translation>- sondes handmatig te selecteren</translation>
    </message>
    <message>
        <source>- recording transients events with threshold under 150 V</source>
        <translation>- transiënte gebeurtenissen te registreren met een drempel onder 150 V</translation>
    </message>
    <message>
        <source>- set transients threshold value min. 150 V</source>
        <translation>- de drempelwaarde voor transiënten op min. 150 V in te stellen</translation>
    </message>
    <message>
        <source>Operation error</source>
        <translation>Bedieningsfout</translation>
    </message>
    <message>
        <source>No disk space allocated for given point.</source>
        <translation>Geen schijfruimte toegewezen aan het opgegeven meetpunt.</translation>
    </message>
    <message>
        <source>Are you sure to disable &lt;b&gt;XR-9&lt;/b&gt; module?&lt;br&gt;</source>
        <translation>Weet u zeker dat u de module &lt;b&gt;XR-9&lt;/b&gt; wilt uitschakelen?&lt;br&gt;</translation>
    </message>
    <message>
        <source>After disabling, communication with the analyzer via XR-9 will not be possible.</source>
        <translation>Na het uitschakelen is communicatie met de analyser via XR-9 niet meer mogelijk.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Are you sure to disable &lt;b&gt;GSM&lt;/b&gt; module?&lt;br&gt;</source>
        <translation>Weet u zeker dat u de module &lt;b&gt;GSM&lt;/b&gt; wilt uitschakelen?&lt;br&gt;</translation>
    </message>
    <message>
        <source>After disabling, communication with the analyzer via GSM and SMS alerts will not be possible.</source>
        <translation>Na het uitschakelen zijn communicatie met de analyser via GSM en sms-meldingen niet meer mogelijk.</translation>
    </message>
    <message>
        <source>Are you sure to disable &lt;b&gt;WiFi&lt;/b&gt; module?&lt;br&gt;</source>
        <translation>Weet u zeker dat u de module &lt;b&gt;WiFi&lt;/b&gt; wilt uitschakelen?&lt;br&gt;</translation>
    </message>
    <message>
        <source>After disabling, communication with the analyzer via WiFI will not be possible.</source>
        <translation>Na het uitschakelen is communicatie met de analyser via WiFi niet meer mogelijk.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove data?&lt;br&gt;</source>
        <translation>Weet u zeker dat u de gegevens wilt verwijderen?&lt;br&gt;</translation>
    </message>
    <message>
        <source>Remove Data</source>
        <translation>Gegevens verwijderen</translation>
    </message>
    <message>
        <source>Memory card formatting will delete all saved data and restore default recording settings.&lt;br&gt;</source>
        <translation>Formatteren van de geheugenkaart verwijdert alle opgeslagen gegevens en herstelt de standaard registratie-instellingen.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Analyzer's upgrade will delete all saved data and restore default recording settings.&lt;br&gt;</source>
        <translation>Een upgrade van de analyser verwijdert alle opgeslagen gegevens en herstelt de standaard registratie-instellingen.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Factory configuration will change current configuration.</source>
        <translation>De fabrieksconfiguratie wijzigt de huidige configuratie.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>You are already connected with analyzer.</source>
        <translation>U bent al verbonden met de analyser.</translation>
    </message>
    <message>
        <source>Analyzer already exist in analyzer database.</source>
        <translation>Analyser bestaat al in de analyserdatabase.</translation>
    </message>
    <message>
        <source>Analyzer database</source>
        <translation>Analyserdatabase</translation>
    </message>
    <message>
        <source>Empty tariff name is prohibited.</source>
        <translation>Een lege tariefnaam is niet toegestaan.</translation>
    </message>
    <message>
        <source>Empty tariff name</source>
        <translation>Lege tariefnaam</translation>
    </message>
    <message>
        <source>Conflicts:</source>
        <translation>Conflicten:</translation>
    </message>
    <message>
        <source>The first match will be used.</source>
        <translation>De eerste overeenkomst wordt gebruikt.</translation>
    </message>
    <message>
        <source>There has been conflicts in billing zones</source>
        <translation>Er waren conflicten in de tariefzones</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inadequate connection type to change %1 settings.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ongeschikt aansluittype om de instellingen van %1 te wijzigen.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The proper connections is: </source>
        <translation>De juiste aansluitingen zijn: </translation>
    </message>
    <message>
        <source>Can't generate table summary! </source>
        <translation>Kan tabeloverzicht niet genereren! </translation>
    </message>
    <message>
        <source>Quick summary</source>
        <translation>Snel overzicht</translation>
    </message>
    <message>
        <source>Can't generate graphical summary!</source>
        <translation>Kan grafisch overzicht niet genereren!</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Weet u zeker dat u de toepassing wilt afsluiten?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the analysis?</source>
        <translation>Weet u zeker dat u de analyse wilt afsluiten?</translation>
    </message>
    <message>
        <source>Are you sure you want to open new analysis file?</source>
        <translation>Weet u zeker dat u een nieuw analysebestand wilt openen?</translation>
    </message>
    <message>
        <source>Opening new file will close opened window.</source>
        <translation>Het openen van een nieuw bestand sluit het geopende venster.</translation>
    </message>
    <message>
        <source>Are you sure you want to open analysis?</source>
        <translation>Weet u zeker dat u de analyse wilt openen?</translation>
    </message>
    <message>
        <source>Opening analysis will close opened window.</source>
        <translation>Het openen van de analyse sluit het geopende venster.</translation>
    </message>
    <message>
        <source>Unable to import data.&lt;br&gt;</source>
        <translation>Kan gegevens niet importeren.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Norm settings are missing for measurement point(s) %1.</source>
        <translation>Norminstellingen ontbreken voor meetpunt(en) %1.</translation>
    </message>
    <message>
        <source>&lt;br&gt;New analyzer settings must be sent before starting registration.</source>
        <translation>&lt;br&gt;Nieuwe analyserinstellingen moeten worden verzonden voordat de registratie wordt gestart.</translation>
    </message>
    <message>
        <source>Norm settings error</source>
        <translation>Fout in norminstellingen</translation>
    </message>
    <message>
        <source>Error! Not enough space left on the hard drive.</source>
        <translation>Fout! Onvoldoende ruimte op de harde schijf.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Select the type of data:</source>
        <translation>Selecteer het type gegevens:</translation>
    </message>
    <message>
        <source>Error! SD card is missing or damaged.</source>
        <translation>Fout! SD-kaart ontbreekt of is beschadigd.</translation>
    </message>
    <message>
        <source>Report is being generated. Please wait for completion of the generation or abort it.</source>
        <translation>Het rapport wordt gegenereerd. Wacht tot het genereren is voltooid of breek het af.</translation>
    </message>
    <message>
        <source> already exists. Do you want to replace it?</source>
        <translation> bestaat al. Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Analyzer needs to be updated to newer version in order to present requested window</source>
        <translation>De analyser moet worden bijgewerkt naar een nieuwere versie om het gevraagde venster te tonen</translation>
    </message>
    <message>
        <source>Analyzer needs update</source>
        <translation>Analyser moet worden bijgewerkt</translation>
    </message>
    <message>
        <source>Do you really want to exit recording settings wizard?</source>
        <translation>Wilt u de wizard voor registratie-instellingen echt afsluiten?</translation>
    </message>
    <message>
        <source>All changes will be lost!</source>
        <translation>Alle wijzigingen gaan verloren!</translation>
    </message>
    <message>
        <source>Chosen configuration requires newer version of analyzer firmware.</source>
        <translation>De gekozen configuratie vereist een nieuwere versie van de analyserfirmware.</translation>
    </message>
    <message>
        <source>Meter needs to be updated.</source>
        <translation>De meter moet worden bijgewerkt.</translation>
    </message>
    <message>
        <source>Invalid measurement point configuration</source>
        <translation>Ongeldige meetpuntconfiguratie</translation>
    </message>
    <message>
        <source>Passwords are not equal!</source>
        <translation>Wachtwoorden komen niet overeen!</translation>
    </message>
    <message>
        <source>Password is too short!</source>
        <translation>Wachtwoord is te kort!</translation>
    </message>
    <message>
        <source>It should be at least 8 characters long.</source>
        <translation>Het moet minstens 8 tekens lang zijn.</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>Wachtwoord is te lang!</translation>
    </message>
    <message>
        <source>It should be at most 63 characters long.</source>
        <translation>Het mag hoogstens 63 tekens lang zijn.</translation>
    </message>
    <message>
        <source>SSID is too short!</source>
        <translation>SSID is te kort!</translation>
    </message>
    <message>
        <source>It should be at least 1 characters long.</source>
        <translation>Het moet minstens 1 teken lang zijn.</translation>
    </message>
    <message>
        <source>SSID is too long!</source>
        <translation>SSID is te lang!</translation>
    </message>
    <message>
        <source>It should be at most 32 characters long.</source>
        <translation>Het mag hoogstens 32 tekens lang zijn.</translation>
    </message>
    <message>
        <source>Current analyzer firmware version does not support WiFi Access Point mode.</source>
        <translation>De huidige firmwareversie van de analyser ondersteunt de WiFi-accesspointmodus niet.</translation>
    </message>
    <message>
        <source>Analyzer needs to be updated to newer version in order to use full functionality.</source>
        <translation>De analyser moet worden bijgewerkt naar een nieuwere versie om alle functies te kunnen gebruiken.</translation>
    </message>
    <message>
        <source>Cannot start recording. Auto probes detection failed. Please check probes connection.</source>
        <translation>Kan registratie niet starten. Automatische sondedetectie mislukt. Controleer de aansluiting van de sondes.</translation>
    </message>
    <message>
        <source>Auto probes detection failed</source>
        <translation>Automatische sondedetectie mislukt</translation>
    </message>
    <message>
        <source>Problem with erasing data.</source>
        <translation>Probleem bij het wissen van gegevens.</translation>
    </message>
    <message>
        <source>Please try again or make data backup and manually erase analyzer memory from menu Analyzer -&gt; Data Removal.</source>
        <translation>Probeer het opnieuw of maak een back-up van de gegevens en wis het analysergeheugen handmatig via het menu Analyser -&gt; Gegevens verwijderen.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fout!</translation>
    </message>
    <message>
        <source>Configuration sent</source>
        <translation>Configuratie verzonden</translation>
    </message>
    <message>
        <source>Configuration succesfully sent to the analyzer.</source>
        <translation>Configuratie met succes naar de analyser verzonden.</translation>
    </message>
    <message>
        <source>Do you wish to start recording?</source>
        <translation>Wilt u de registratie starten?</translation>
    </message>
    <message>
        <source>Firmware %1 or later is needed.</source>
        <translation>Firmware %1 of later is vereist.</translation>
    </message>
    <message>
        <source>Date and time set failure.</source>
        <translation>Instellen van datum en tijd mislukt.</translation>
    </message>
    <message>
        <source>The analyzer divides its whole memory card between the measurement points.</source>
        <translation>De analyser verdeelt zijn hele geheugenkaart over de meetpunten.</translation>
    </message>
    <message>
        <source>Give the free part of the card to a measurement point before sending the settings.</source>
        <translation>Wijs het vrije deel van de kaart toe aan een meetpunt voordat u de instellingen verzendt.</translation>
    </message>
    <message>
        <source>No data selected.</source>
        <translation>Geen gegevens geselecteerd.</translation>
    </message>
    <message>
        <source>Select the data of a measurement point on the time line first.</source>
        <translation>Selecteer eerst de gegevens van een meetpunt op de tijdlijn.</translation>
    </message>
    <message>
        <source>The analysis file was imported by another version of the program and cannot be read by this one. Please import the recording again.</source>
        <translation>Het analysebestand is geïmporteerd door een andere versie van het programma en kan door deze versie niet worden gelezen. Importeer de registratie opnieuw.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Saving error!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Fout bij opslaan!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The list of registered analyzers could not be saved, so the changed reminders would be lost. Check that the program's user folder can be written, then confirm again.</source>
        <translation>De lijst van geregistreerde analysers kon niet worden opgeslagen, waardoor de gewijzigde herinneringen verloren zouden gaan. Controleer of de gebruikersmap van het programma beschrijfbaar is en bevestig daarna opnieuw.</translation>
    </message>
    <message>
        <source>Certificate of calibration</source>
        <translation>Kalibratiecertificaat</translation>
    </message>
    <message>
        <source>The file %1 could not be read, so the program goes on with its defaults.</source>
        <translation>Het bestand %1 kon niet worden gelezen, daarom gaat het programma verder met zijn standaardinstellingen.</translation>
    </message>
    <message>
        <source>Its content is kept, unchanged, in %1.</source>
        <translation>De inhoud ervan blijft ongewijzigd bewaard in %1.</translation>
    </message>
    <message>
        <source>It could not be kept aside either, so the program does not write over it.</source>
        <translation>Er kon ook geen kopie van worden bewaard, daarom overschrijft het programma het niet.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened.</source>
        <translation>Het bestand %1 kon niet worden geopend.</translation>
    </message>
    <message>
        <source>It does not exist, cannot be read or is no file that the program opens.</source>
        <translation>Het bestaat niet, kan niet worden gelezen of is geen bestand dat het programma opent.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>&lt;b&gt;No data to read!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Geen gegevens om te lezen!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The chosen measurement points hold no recorded data.</source>
        <translation>De gekozen meetpunten bevatten geen geregistreerde gegevens.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The port settings were not sent.&lt;/b&gt;</source>
        <translation>&lt;b&gt;De poortinstellingen zijn niet verzonden.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The analyzer reported a value that no button of this page shows. Choose a button in each group that shows none, then press Change again.</source>
        <translation>De analyser meldde een waarde die geen knop op deze pagina toont. Kies een knop in elke groep zonder gekozen knop en druk dan opnieuw op Wijzigen.</translation>
    </message>
    <message>
        <source>The analyzer is connected, but its PIN could not be stored in the list of registered analyzers. Check that the program's user folder can be written.</source>
        <translation>De analysator is verbonden, maar de pincode kon niet worden opgeslagen in de lijst met geregistreerde analysatoren. Controleer of de gebruikersmap van het programma beschrijfbaar is.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CagFileDialogFactory</name>
    <message>
        <source>Settings files (*.settings)</source>
        <translation>Instellingenbestanden (*.settings)</translation>
    </message>
    <message>
        <source>Analysis files (*.analysis)</source>
        <translation>Analysebestanden (*.analysis)</translation>
    </message>
    <message>
        <source>Configuration files (*.config)</source>
        <translation>Configuratiebestanden (*.config)</translation>
    </message>
    <message>
        <source>Image files (*.png)</source>
        <translation>Afbeeldingsbestanden (*.png)</translation>
    </message>
    <message>
        <source>Image files (*.jpeg *.jpg)</source>
        <translation>Afbeeldingsbestanden (*.jpeg *.jpg)</translation>
    </message>
    <message>
        <source>Image files (*.bmp)</source>
        <translation>Afbeeldingsbestanden (*.bmp)</translation>
    </message>
    <message>
        <source>Image files (*.xpm)</source>
        <translation>Afbeeldingsbestanden (*.xpm)</translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Html files (*.html)</source>
        <translation>HTML-bestanden (*.html)</translation>
    </message>
    <message>
        <source>Csv files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
    <message>
        <source>PQDIF Files (*.pqd)</source>
        <translation>PQDIF-bestanden (*.pqd)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Any files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Vantrel files (%1)</source>
        <translation>Vantrel-bestanden (%1)</translation>
    </message>
    <message>
        <source>%1 files (*.%2)</source>
        <translation>%1-bestanden (*.%2)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CagSimulatorsAdding</name>
    <message>
        <source>Simulator</source>
        <translation>Simulator</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CalR26AnalyzerStatus</name>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Mains</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Accu</translation>
    </message>
    <message>
        <source>%1% (%2%3)</source>
        <translation>%1% (%2%3)</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Charging paused</source>
        <translation>Opladen gepauzeerd</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Opladen</translation>
    </message>
    <message>
        <source>Precharging</source>
        <translation>Voorladen</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CalR35AnalyzerStatus</name>
    <message>
        <source>Unknown state</source>
        <translation>Onbekende status</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Registratie gestopt</translation>
    </message>
    <message>
        <source>Logging in progress</source>
        <translation>Registratie bezig</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatteren</translation>
    </message>
    <message>
        <source>No memory card</source>
        <translation>Geen geheugenkaart</translation>
    </message>
    <message>
        <source>memory card failure</source>
        <translation>storing geheugenkaart</translation>
    </message>
    <message>
        <source>Waiting for PIN</source>
        <translation>Wacht op PIN</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Update bezig</translation>
    </message>
    <message>
        <source>AntiTheft Mode</source>
        <translation>Antidiefstalmodus</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Mains</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Accu</translation>
    </message>
    <message>
        <source>%1% (%2%3)</source>
        <translation>%1% (%2%3)</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Charging paused</source>
        <translation>Opladen gepauzeerd</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Opladen</translation>
    </message>
    <message>
        <source>Precharging</source>
        <translation>Voorladen</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdaAbout</name>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdaImportProgress</name>
    <message>
        <source>Importing data</source>
        <translation>Gegevens importeren</translation>
    </message>
    <message>
        <source>Received:</source>
        <translation>Ontvangen:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Snelheid:</translation>
    </message>
    <message>
        <source>Estimated time:</source>
        <translation>Geschatte tijd:</translation>
    </message>
    <message>
        <source>Switching communication mode ...</source>
        <translation>Communicatiemodus wordt omgeschakeld ...</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbAddNew</name>
    <message>
        <source>Analyzer database</source>
        <translation>Analyserdatabase</translation>
    </message>
    <message>
        <source>New analyzer description:</source>
        <translation>Beschrijving nieuwe analyser:</translation>
    </message>
    <message>
        <source>Analyzer type:</source>
        <translation>Type analyser:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Date of calibration:</source>
        <translation>Kalibratiedatum:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Opmerkingen:</translation>
    </message>
    <message>
        <source>Auto PIN</source>
        <translation>Auto-PIN</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Change PIN code</source>
        <translation>PIN-code wijzigen</translation>
    </message>
    <message>
        <source>Change GSM settings</source>
        <translation>GSM-instellingen wijzigen</translation>
    </message>
    <message>
        <source>Change WiFi settings</source>
        <translation>WiFi-instellingen wijzigen</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbDevicePin</name>
    <message>
        <source>New PIN code</source>
        <translation>Nieuwe PIN-code</translation>
    </message>
    <message>
        <source>Confirm PIN code</source>
        <translation>PIN-code bevestigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Change device  PIN code</source>
        <translation>PIN-code van apparaat  wijzigen</translation>
    </message>
    <message>
        <source>(offline)</source>
        <translation>(offline)</translation>
    </message>
    <message>
        <source>PINs are not the same.</source>
        <translation>PIN-codes komen niet overeen.</translation>
    </message>
    <message>
        <source>Invalid PIN format</source>
        <translation>Ongeldig PIN-formaat</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbEdit</name>
    <message>
        <source>Analyzer database</source>
        <translation>Analyserdatabase</translation>
    </message>
    <message>
        <source>Edit analyzer description:</source>
        <translation>Beschrijving analyser bewerken:</translation>
    </message>
    <message>
        <source>Analyzer type:</source>
        <translation>Type analyser:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Date of calibration:</source>
        <translation>Kalibratiedatum:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschrijving:</translation>
    </message>
    <message>
        <source>Expiration reminder</source>
        <translation>Vervalherinnering</translation>
    </message>
    <message>
        <source>AutoPIN</source>
        <translation>Auto-PIN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Change PIN code</source>
        <translation>PIN-code wijzigen</translation>
    </message>
    <message>
        <source>Change GSM settings</source>
        <translation>GSM-instellingen wijzigen</translation>
    </message>
    <message>
        <source>Change WiFi settings</source>
        <translation>WiFi-instellingen wijzigen</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbGsmPin</name>
    <message>
        <source>Change GSM PIN code</source>
        <translation>GSM-PIN-code wijzigen</translation>
    </message>
    <message>
        <source>Old PIN code:</source>
        <translation>Oude PIN-code:</translation>
    </message>
    <message>
        <source>New PIN code</source>
        <translation>Nieuwe PIN-code</translation>
    </message>
    <message>
        <source>Confirm PIN code</source>
        <translation>PIN-code bevestigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbGsmSettings</name>
    <message>
        <source>IPv4:</source>
        <translation>IPv4:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>APN:</source>
        <translation>APN:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Change GSM PIN</source>
        <translation>GSM-PIN wijzigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>GSM settings</source>
        <translation>GSM-instellingen</translation>
    </message>
    <message>
        <source>(offline)</source>
        <translation>(offline)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbRegisteredDevicesTableModel</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>Type analyser</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Date of calibration</source>
        <translation>Kalibratiedatum</translation>
    </message>
    <message>
        <source>Auto PIN?</source>
        <translation>Auto-PIN?</translation>
    </message>
    <message>
        <source>SIM Active?</source>
        <translation>SIM actief?</translation>
    </message>
    <message>
        <source>GSM IP Address</source>
        <translation>GSM-IP-adres</translation>
    </message>
    <message>
        <source>WiFi IP Address</source>
        <translation>WiFi-IP-adres</translation>
    </message>
    <message>
        <source>Expiration reminder</source>
        <translation>Vervalherinnering</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbRemove</name>
    <message>
        <source>Analyzer database</source>
        <translation>Analyserdatabase</translation>
    </message>
    <message>
        <source>Remove analyzer:</source>
        <translation>Analyser verwijderen:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Are you sure you want to remove analyzer</source>
        <translation>Weet u zeker dat u de analyser</translation>
    </message>
    <message>
        <source>from application database?</source>
        <translation>uit de database van de toepassing wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbSimCardPinEnter</name>
    <message>
        <source>Enter SIM Card PIN</source>
        <translation>PIN van simkaart invoeren</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbSimCardUnlock</name>
    <message>
        <source>Unlock SIM Card</source>
        <translation>Simkaart ontgrendelen</translation>
    </message>
    <message>
        <source>PUK:</source>
        <translation>PUK:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbWiFiSettings</name>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WiFi network SSID to which the analyzer will be connected</source>
        <translation>SSID van het WiFi-netwerk waarmee de analyser wordt verbonden</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Sleutel</translation>
    </message>
    <message>
        <source>WiFi network password to which the analyzer will be connected</source>
        <translation>Wachtwoord van het WiFi-netwerk waarmee de analyser wordt verbonden</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>Automatic (DHCP)</source>
        <translation>Automatisch (DHCP)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Net Mask</source>
        <translation>Netmasker</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Analyzer's IP to which Vantrel will try connect</source>
        <translation>IP-adres van de analyser waarmee Vantrel probeert te verbinden</translation>
    </message>
    <message>
        <source>External IP Address</source>
        <translation>Extern IP-adres</translation>
    </message>
    <message>
        <source>External Port</source>
        <translation>Externe poort</translation>
    </message>
    <message>
        <source>WiFi settings</source>
        <translation>WiFi-instellingen</translation>
    </message>
    <message>
        <source>(offline)</source>
        <translation>(offline)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcAccessDenied</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Failure to connect to analyzer. Incorrect PIN code.</source>
        <translation>Verbinden met de analyser mislukt. Onjuiste PIN-code.</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Let op!</translation>
    </message>
    <message>
        <source>Communication with the analyzer will be locked for 10 minutes after three failed attempts to authorize.</source>
        <translation>De communicatie met de analyser wordt na drie mislukte autorisatiepogingen 10 minuten geblokkeerd.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcConnection</name>
    <message>
        <source>Connection</source>
        <translation>Verbinding</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcDeviceLocked</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Analyzer locked due to too many invalid PIN attempts.</source>
        <translation>Analyser geblokkeerd vanwege te veel ongeldige PIN-pogingen.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcEnterPin</name>
    <message>
        <source>Please enter PIN:</source>
        <translation>Voer de PIN in:</translation>
    </message>
    <message>
        <source>Store PIN in database</source>
        <translation>PIN in database opslaan</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invoeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcEstablishmentProgress</name>
    <message>
        <source>Setting up connection...</source>
        <translation>Verbinding wordt opgebouwd...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcScanList</name>
    <message>
        <source>USB connection</source>
        <translation>USB-verbinding</translation>
    </message>
    <message>
        <source>Wireless connection</source>
        <translation>Draadloze verbinding</translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation>Seriële verbinding</translation>
    </message>
    <message>
        <source>GSM connection</source>
        <translation>GSM-verbinding</translation>
    </message>
    <message>
        <source>WiFi connection</source>
        <translation>WiFi-verbinding</translation>
    </message>
    <message>
        <source>Memory card connection</source>
        <translation>Geheugenkaartverbinding</translation>
    </message>
    <message>
        <source>Undefined connection</source>
        <translation>Onbepaalde verbinding</translation>
    </message>
    <message>
        <source>Available analyzers:</source>
        <translation>Beschikbare analysers:</translation>
    </message>
    <message>
        <source>Searching for analyzers...</source>
        <translation>Zoeken naar analysers...</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Opnieuw zoeken</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1 [S/N: %2]%3 - %4</source>
        <translation>%1 [S/N: %2]%3 - %4</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcStateError</name>
    <message>
        <source>Detected card doesn't comply with performance requirements or card is broken. Please insert valid card.</source>
        <translation>De gevonden kaart voldoet niet aan de prestatie-eisen of is defect. Plaats een geldige kaart.</translation>
    </message>
    <message>
        <source>Detected card needs to be formatted. Please complete card formatting procedure first.</source>
        <translation>De gevonden kaart moet worden geformatteerd. Voltooi eerst het formatteren van de kaart.</translation>
    </message>
    <message>
        <source>No card detected. Please insert a valid card.</source>
        <translation>Geen kaart gevonden. Plaats een geldige kaart.</translation>
    </message>
    <message>
        <source>Detected card comes from another analyzer. Please enter a valid PIN.</source>
        <translation>De gevonden kaart is van een andere analyser. Voer een geldige PIN in.</translation>
    </message>
    <message>
        <source>Analyzer firmware update procedure detected. Please complete update procedure first.</source>
        <translation>Firmware-updateprocedure van de analyser gedetecteerd. Voltooi eerst de updateprocedure.</translation>
    </message>
    <message>
        <source>Analyzer currently connected to PC.</source>
        <translation>Analyser is momenteel verbonden met de pc.</translation>
    </message>
    <message>
        <source>Invalid analyzer state.</source>
        <translation>Ongeldige status van de analyser.</translation>
    </message>
    <message>
        <source>Invalid argument.</source>
        <translation>Ongeldig argument.</translation>
    </message>
    <message>
        <source>Unable to establish connection with analyzer.</source>
        <translation>Kan geen verbinding maken met de analyser.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcStatusOk</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Connection established</source>
        <translation>Verbinding gemaakt</translation>
    </message>
    <message>
        <source>Firmware version: </source>
        <translation>Firmwareversie: </translation>
    </message>
    <message>
        <source>Hardware version: </source>
        <translation>Hardwareversie: </translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>S/N:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeAvailable</name>
    <message>
        <source>Firmware upgrade available</source>
        <translation>Firmware-upgrade beschikbaar</translation>
    </message>
    <message>
        <source>NOTE: Analyzer's card will be formatted (all data will be removed).&lt;br/&gt;&lt;br/&gt;Before updating firmware all data should be saved. Upon completing the upgrade, and before initiating the data recording process, settings should be redone. This will help avoiding discrepancies in recorded data.</source>
        <translation>LET OP: de kaart van de analyser wordt geformatteerd (alle gegevens worden verwijderd).&lt;br/&gt;&lt;br/&gt;Sla vóór het bijwerken van de firmware alle gegevens op. Stel na voltooiing van de upgrade en vóór het starten van de registratie de instellingen opnieuw in. Zo voorkomt u afwijkingen in de geregistreerde gegevens.</translation>
    </message>
    <message>
        <source>Do you want to upgrade analyzer's firmware to the latest version?</source>
        <translation>Wilt u de firmware van de analyser upgraden naar de nieuwste versie?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Firmwares changelog</source>
        <translation>Wijzigingslog firmware</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeFailure</name>
    <message>
        <source>Failure to upgrade analyzer firmware.</source>
        <translation>Upgraden van de analyserfirmware mislukt.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeProgress</name>
    <message>
        <source>Analyzer firmware upgrade progress:</source>
        <translation>Voortgang firmware-upgrade analyser:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeSuccess</name>
    <message>
        <source>Analyzer firmware upgraded successfully.</source>
        <translation>Analyserfirmware met succes geüpgraded.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdeCloseToExpire</name>
    <message>
        <source>The following analyzers will expire soon:</source>
        <translation>De volgende analysers verlopen binnenkort:</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>Type analyser</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Kalibratiedatum</translation>
    </message>
    <message>
        <source>Expiry date</source>
        <translation>Vervaldatum</translation>
    </message>
    <message>
        <source>Remind next time</source>
        <translation>Volgende keer herinneren</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdeMain</name>
    <message>
        <source>Certificate of calibration</source>
        <translation>Kalibratiecertificaat</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdeOutOfDate</name>
    <message>
        <source>The following analyzers are out of date:</source>
        <translation>De volgende analysers zijn verlopen:</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>Type analyser</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Kalibratiedatum</translation>
    </message>
    <message>
        <source>Expiry date</source>
        <translation>Vervaldatum</translation>
    </message>
    <message>
        <source>Remind next time</source>
        <translation>Volgende keer herinneren</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfActiveMedia</name>
    <message>
        <source>Active media</source>
        <translation>Actieve media</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Seriële poort</translation>
    </message>
    <message>
        <source>TCP/IP over GSM</source>
        <translation>TCP/IP via GSM</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfAnalysisColorTable1Phase</name>
    <message>
        <source>Phase 1</source>
        <translation>Fase 1</translation>
    </message>
    <message>
        <source>short_minimum</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>Gem.</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>Mom.</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>Alle
kleuren
wijzigen</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfAnalysisColorTable4Phase</name>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Phase 1</source>
        <translation>Fase 1</translation>
    </message>
    <message>
        <source>Phase 2</source>
        <translation>Fase 2</translation>
    </message>
    <message>
        <source>Phase 3</source>
        <translation>Fase 3</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>short_minimum</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>Gem.</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>Mom.</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>Alle
kleuren
wijzigen</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfAnalysisColorTableAsymmetry</name>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>short_minimum</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>Gem.</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>Mom.</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>Alle
kleuren
wijzigen</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfAnalysisColorTableEnergy</name>
    <message>
        <source>Phase 1</source>
        <translation>Fase 1</translation>
    </message>
    <message>
        <source>Phase 2</source>
        <translation>Fase 2</translation>
    </message>
    <message>
        <source>Phase 3</source>
        <translation>Fase 3</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>gem.</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>Alle
kleuren
wijzigen</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfAnalyzer</name>
    <message>
        <source>Analyzer</source>
        <translation>Analyser</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfApplication</name>
    <message>
        <source>Application</source>
        <translation>Toepassing</translation>
    </message>
    <message>
        <source>Display settings</source>
        <translation>Weergave-instellingen</translation>
    </message>
    <message>
        <source>Updates settings</source>
        <translation>Update-instellingen</translation>
    </message>
    <message>
        <source>Default analyzer type:</source>
        <translation>Standaardtype analyser:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDeviceAdd</name>
    <message>
        <source>Add device to the filter</source>
        <translation>Apparaat aan het filter toevoegen</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Apparaat:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Apparaat selecteren</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDeviceEdit</name>
    <message>
        <source>Edit device within the filter</source>
        <translation>Apparaat in het filter bewerken</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Apparaat:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Apparaat selecteren</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDeviceRemove</name>
    <message>
        <source>Remove device from the filter</source>
        <translation>Apparaat uit het filter verwijderen</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Apparaat:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDisplay</name>
    <message>
        <source>Display mode</source>
        <translation>Weergavemodus</translation>
    </message>
    <message>
        <source>Open in fullscreen mode</source>
        <translation>Openen in volledig scherm</translation>
    </message>
    <message>
        <source>Show text under icons on toolbar</source>
        <translation>Tekst onder pictogrammen in werkbalk tonen</translation>
    </message>
    <message>
        <source>Show start window during startup</source>
        <translation>Startvenster bij het opstarten tonen</translation>
    </message>
    <message>
        <source>Show recording settings mode window</source>
        <translation>Venster registratie-instellingsmodus tonen</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfEnergyCostCalculatorMultiZone</name>
    <message>
        <source>Billing zone I</source>
        <translation>Tariefzone I</translation>
    </message>
    <message>
        <source>Billing zone II</source>
        <translation>Tariefzone II</translation>
    </message>
    <message>
        <source>Billing zone III</source>
        <translation>Tariefzone III</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfImport</name>
    <message>
        <source>Excluded devices</source>
        <translation>Uitgesloten apparaten</translation>
    </message>
    <message>
        <source>CBEMA settings</source>
        <translation>CBEMA-instellingen</translation>
    </message>
    <message>
        <source>ANSI settings</source>
        <translation>ANSI-instellingen</translation>
    </message>
    <message>
        <source>Data analysis time settings</source>
        <translation>Tijdinstellingen gegevensanalyse</translation>
    </message>
    <message>
        <source>Energy tariffs settings</source>
        <translation>Instellingen energietarieven</translation>
    </message>
    <message>
        <source>Single-zone rate</source>
        <translation>Enkelvoudig tarief</translation>
    </message>
    <message>
        <source>Multi-zone rates</source>
        <translation>Meervoudige tarieven</translation>
    </message>
    <message>
        <source>Annual rates</source>
        <translation>Jaartarieven</translation>
    </message>
    <message>
        <source>Data analysis settings</source>
        <translation>Instellingen gegevensanalyse</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfImportExclude</name>
    <message>
        <source>Exclude following devices:</source>
        <translation>Volgende apparaten uitsluiten:</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Apparaatnaam</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfImportTimeSettings</name>
    <message>
        <source>Display data analysis time according to</source>
        <translation>Tijd van de gegevensanalyse weergeven volgens</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Lokale tijd</translation>
    </message>
    <message>
        <source>UTC time</source>
        <translation>UTC-tijd</translation>
    </message>
    <message>
        <source>Note: Changing time setting will appear after loading analysis data.</source>
        <translation>Opmerking: een gewijzigde tijdinstelling wordt zichtbaar na het laden van de analysegegevens.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfLanguage</name>
    <message>
        <source>Default language</source>
        <translation>Standaardtaal</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regio</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systeemstandaard</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMedia</name>
    <message>
        <source>Connection settings</source>
        <translation>Verbindingsinstellingen</translation>
    </message>
    <message>
        <source>Active media</source>
        <translation>Actieve media</translation>
    </message>
    <message>
        <source>Serial port settings</source>
        <translation>Instellingen seriële poort</translation>
    </message>
    <message>
        <source>TCP/IP over GSM</source>
        <translation>TCP/IP via GSM</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaSerial</name>
    <message>
        <source>Ports to scan:</source>
        <translation>Te scannen poorten:</translation>
    </message>
    <message>
        <source>Update port list</source>
        <translation>Poortlijst bijwerken</translation>
    </message>
    <message>
        <source>Baudrates:</source>
        <translation>Baudrates:</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>Stopbits:</translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation>Flowcontrol:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Pariteit:</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Oneven</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Detection:</source>
        <translation>Detectie:</translation>
    </message>
    <message>
        <source>Do not check other
settings than the last saved</source>
        <translation>Geen andere instellingen
controleren dan de laatst opgeslagen</translation>
    </message>
    <message>
        <source>Abandon the saved settings</source>
        <translation>Opgeslagen instellingen negeren</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprs</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Defined TCP/IP addresses:</source>
        <translation>Gedefinieerde TCP/IP-adressen:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-adres:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Object Name:</source>
        <translation>Objectnaam:</translation>
    </message>
    <message>
        <source>Scan Status:</source>
        <translation>Scanstatus:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprsAdd</name>
    <message>
        <source>Add IP address to GPS modem</source>
        <translation>IP-adres aan GPS-modem toevoegen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>IPv4:</source>
        <translation>IPv4:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprsEdit</name>
    <message>
        <source>Edit IP address to GPS modem</source>
        <translation>IP-adres van GPS-modem bewerken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IPv4:</source>
        <translation>IPv4:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprsRemove</name>
    <message>
        <source>Remove IP address to GPS modem</source>
        <translation>IP-adres van GPS-modem verwijderen</translation>
    </message>
    <message>
        <source>IPv4:</source>
        <translation>IPv4:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfReport</name>
    <message>
        <source>Additional report data</source>
        <translation>Aanvullende rapportgegevens</translation>
    </message>
    <message>
        <source>CSV settings</source>
        <translation>CSV-instellingen</translation>
    </message>
    <message>
        <source>Report settings</source>
        <translation>Rapportinstellingen</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfUpdates</name>
    <message>
        <source>Check online updates</source>
        <translation>Online op updates controleren</translation>
    </message>
    <message>
        <source>Check firmware updates while connecting</source>
        <translation>Firmware-updates zoeken bij verbinden</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15Cdg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Registraties</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Schermafbeeldingen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdqAnalysis</name>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Sluiten zonder opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Analysis has been modified. Save changes?</source>
        <translation>De analyse is gewijzigd. Wijzigingen opslaan?</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdqSettings</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Sluiten zonder opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Settings have been modified. Save changes?</source>
        <translation>De instellingen zijn gewijzigd. Wijzigingen opslaan?</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrForm</name>
    <message>
        <source>Report number:</source>
        <translation>Rapportnummer:</translation>
    </message>
    <message>
        <source>Headline of report:</source>
        <translation>Kop van het rapport:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Application number:</source>
        <translation>Aanvraagnummer:</translation>
    </message>
    <message>
        <source>For Measurement Protocol No.:</source>
        <translation>Bij meetprotocol nr.:</translation>
    </message>
    <message>
        <source>Permissible errors:</source>
        <translation>Toelaatbare fouten:</translation>
    </message>
    <message>
        <source>Analyzer class</source>
        <translation>Klasse analyser</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Company logo:</source>
        <translation>Bedrijfslogo:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrGenerateRaportMicroinstallation</name>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>3-phases</source>
        <translation>3-fasen</translation>
    </message>
    <message>
        <source>P &gt; 0</source>
        <translation>P &gt; 0</translation>
    </message>
    <message>
        <source>P = 0</source>
        <translation>P = 0</translation>
    </message>
    <message>
        <source>P &lt; 0</source>
        <translation>P &lt; 0</translation>
    </message>
    <message>
        <source>Power consumption: P &gt; 0</source>
        <translation>Vermogensafname: P &gt; 0</translation>
    </message>
    <message>
        <source>Power generation: P &lt; 0</source>
        <translation>Vermogensopwekking: P &lt; 0</translation>
    </message>
    <message>
        <source>%Pn</source>
        <translation>%Pn</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Pn</source>
        <translation>Pn</translation>
    </message>
    <message>
        <source>Pmax</source>
        <translation>Pmax</translation>
    </message>
    <message>
        <source>kW (1-p)</source>
        <translation>kW (1-f)</translation>
    </message>
    <message>
        <source>kW (3-p)</source>
        <translation>kW (3-f)</translation>
    </message>
    <message>
        <source>Inverter (cosφ = 1)</source>
        <translation>Omvormer (cosφ = 1)</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Vermogen</translation>
    </message>
    <message>
        <source>Insensitivity threshold</source>
        <translation>Ongevoeligheidsdrempel</translation>
    </message>
    <message>
        <source>Power insensitivity 
threshold P = 0</source>
        <translation>Ongevoeligheids-
drempel vermogen P = 0</translation>
    </message>
    <message>
        <source>Power and phase</source>
        <translation>Vermogen en fase</translation>
    </message>
    <message>
        <source>Pmax = Pn</source>
        <translation>Pmax = Pn</translation>
    </message>
    <message>
        <source>Pmax &gt; Pn</source>
        <translation>Pmax &gt; Pn</translation>
    </message>
    <message>
        <source>Power inverter value is missing!</source>
        <translation>Waarde van het omvormervermogen ontbreekt!</translation>
    </message>
    <message>
        <source>Conversion error!</source>
        <translation>Conversiefout!</translation>
    </message>
    <message>
        <source>Correct power inverter value must be between 0.01 and 100 kW.</source>
        <translation>Het omvormervermogen moet tussen 0,01 en 100 kW liggen.</translation>
    </message>
    <message>
        <source>Power insensitivity threshold value is missing!</source>
        <translation>Waarde van de ongevoeligheidsdrempel voor vermogen ontbreekt!</translation>
    </message>
    <message>
        <source>Power insensitivity threshold value</source>
        <translation>Waarde van de ongevoeligheidsdrempel voor vermogen</translation>
    </message>
    <message>
        <source>is above allowed threshold value of 100%!</source>
        <translation>ligt boven de toegestane grenswaarde van 100%!</translation>
    </message>
    <message>
        <source>is bigger than power inverter value!</source>
        <translation>is groter dan het omvormervermogen!</translation>
    </message>
    <message>
        <source>must be bigger than 0.</source>
        <translation>moet groter zijn dan 0.</translation>
    </message>
    <message>
        <source>is under limit</source>
        <translation>ligt onder de grens</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrReportAdditionalData</name>
    <message>
        <source>Additional report data</source>
        <translation>Aanvullende rapportgegevens</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ctrl+Enter</source>
        <translation>Ctrl+Enter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrSettingsCsv</name>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Puntkomma</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Anders</translation>
    </message>
    <message>
        <source>Split file</source>
        <translation>Bestand splitsen</translation>
    </message>
    <message>
        <source>Rows per file:</source>
        <translation>Rijen per bestand:</translation>
    </message>
    <message>
        <source>Columns per file:</source>
        <translation>Kolommen per bestand:</translation>
    </message>
    <message>
        <source>Separator options</source>
        <translation>Scheidingsopties</translation>
    </message>
    <message>
        <source>Text delimiter:</source>
        <translation>Tekstscheidingsteken:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrStandardChoice</name>
    <message>
        <source>for 25 harmonics</source>
        <translation>voor 25 harmonischen</translation>
    </message>
    <message>
        <source>for 40 harmonics</source>
        <translation>voor 40 harmonischen</translation>
    </message>
    <message>
        <source>Include U L-L</source>
        <translation>U L-L opnemen</translation>
    </message>
    <message>
        <source>Exclude U L-L</source>
        <translation>U L-L uitsluiten</translation>
    </message>
    <message>
        <source>Only 95% time for Un</source>
        <translation>Alleen 95% tijd voor Un</translation>
    </message>
    <message>
        <source>95% and 100% time for Un</source>
        <translation>95% en 100% tijd voor Un</translation>
    </message>
    <message>
        <source>Show tan(φ)</source>
        <translation>tan(φ) tonen</translation>
    </message>
    <message>
        <source>Hide tan(φ)</source>
        <translation>tan(φ) verbergen</translation>
    </message>
    <message>
        <source>Include RVC</source>
        <translation>RVC opnemen</translation>
    </message>
    <message>
        <source>Exclude RVC</source>
        <translation>RVC uitsluiten</translation>
    </message>
    <message>
        <source>Show MIN/MAX</source>
        <translation>MIN/MAX tonen</translation>
    </message>
    <message>
        <source>Hide MIN/MAX</source>
        <translation>MIN/MAX verbergen</translation>
    </message>
    <message>
        <source>Show events</source>
        <translation>Gebeurtenissen tonen</translation>
    </message>
    <message>
        <source>Hide events</source>
        <translation>Gebeurtenissen verbergen</translation>
    </message>
    <message>
        <source>According to recorded standard (recommended)</source>
        <translation>Volgens geregistreerde norm (aanbevolen)</translation>
    </message>
    <message>
        <source>According to standard:</source>
        <translation>Volgens norm:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Flagged (interruptions)</source>
        <translation>Gemarkeerd (onderbrekingen)</translation>
    </message>
    <message>
        <source>Flagged (swells, dips, interruptions)</source>
        <translation>Gemarkeerd (spanningsverhogingen, dips, onderbrekingen)</translation>
    </message>
    <message>
        <source>Synchronous connection</source>
        <translation>Synchrone verbinding</translation>
    </message>
    <message>
        <source>No synchronous connection</source>
        <translation>Geen synchrone verbinding</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Device nominal current (DNC)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nominale stroom apparaat (DNC)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Circuit breaker rating (CBR)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nominale waarde vermogensschakelaar (CBR)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Standard preview</source>
        <translation>Normvoorbeeld</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genereren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Report parameters</source>
        <translation>Rapportparameters</translation>
    </message>
    <message>
        <source>HVDC</source>
        <translation>HVDC</translation>
    </message>
    <message>
        <source>Isc value</source>
        <translation>Isc-waarde</translation>
    </message>
    <message>
        <source>Exclude data</source>
        <translation>Gegevens uitsluiten</translation>
    </message>
    <message>
        <source>Generate report</source>
        <translation>Rapport genereren</translation>
    </message>
    <message>
        <source>Mains type</source>
        <translation>Nettype</translation>
    </message>
    <message>
        <source>NEC220.87 Parameters</source>
        <translation>NEC220.87-parameters</translation>
    </message>
    <message>
        <source>TDD settings</source>
        <translation>TDD-instellingen</translation>
    </message>
    <message>
        <source>Report according to standard</source>
        <translation>Rapport volgens norm</translation>
    </message>
    <message>
        <source>Auto (%1) A</source>
        <translation>Auto (%1) A</translation>
    </message>
    <message>
        <source>No standard is selected!</source>
        <translation>Er is geen norm geselecteerd!</translation>
    </message>
    <message>
        <source>Please select any available option in power and phase section!</source>
        <translation>Selecteer een beschikbare optie in de sectie vermogen en fase!</translation>
    </message>
    <message>
        <source>This report requires recorded data according to %1 recommendation!</source>
        <translation>Dit rapport vereist gegevens die volgens aanbeveling %1 zijn geregistreerd!</translation>
    </message>
    <message>
        <source>“Micro-installations up to 50 kW”</source>
        <translation>“Micro-installaties tot 50 kW”</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegByteSizeFormatter</name>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>PB</translation>
    </message>
    <message>
        <source>EB</source>
        <translation>EB</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegControlSignalsFormater</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Average (and 3s)</source>
        <translation>Gemiddelde (en 3s)</translation>
    </message>
    <message>
        <source>???</source>
        <translation>???</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegDateTimeFormater</name>
    <message>
        <source>[month/year]</source>
        <translation>[maand/jaar]</translation>
    </message>
    <message>
        <source>[year-month]</source>
        <translation>[jaar-maand]</translation>
    </message>
    <message>
        <source>[month/day]</source>
        <translation>[maand/dag]</translation>
    </message>
    <message>
        <source>[month-day]</source>
        <translation>[maand-dag]</translation>
    </message>
    <message>
        <source>[day hour]</source>
        <translation>[dag uur]</translation>
    </message>
    <message>
        <source>[hour:minute]</source>
        <translation>[uur:minuut]</translation>
    </message>
    <message>
        <source>[minute:second]</source>
        <translation>[minuut:seconde]</translation>
    </message>
    <message>
        <source>[second.mSecond]</source>
        <translation>[seconde.ms]</translation>
    </message>
    <message>
        <source>[second,mSecond]</source>
        <translation>[seconde,ms]</translation>
    </message>
    <message>
        <source>[mSecond.uSecond]</source>
        <translation>[ms.µs]</translation>
    </message>
    <message>
        <source>[mSecond,uSecond]</source>
        <translation>[ms,µs]</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>MM/dd/yyyy hh:mm:ss</source>
        <translation>MM/dd/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>MM/dd</source>
        <translation>MM/dd</translation>
    </message>
    <message>
        <source>MM-dd</source>
        <translation>MM-dd</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>h:mm</source>
        <translation>h:mm</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegMainNamer</name>
    <message>
        <source>1-phase</source>
        <translation>1-fase</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>1-phase with N</source>
        <translation>1-fase met N</translation>
    </message>
    <message>
        <source>Split-phase</source>
        <translation>Gesplitste fase</translation>
    </message>
    <message>
        <source>DC + M</source>
        <translation>DC + M</translation>
    </message>
    <message>
        <source>3-phase 4-wire</source>
        <translation>3-fase 4-draads</translation>
    </message>
    <message>
        <source>3-phase 4-wire Wye</source>
        <translation>3-fase 4-draads ster</translation>
    </message>
    <message>
        <source>3-phase 3-wire</source>
        <translation>3-fase 3-draads</translation>
    </message>
    <message>
        <source>3-phase 3-wire Delta</source>
        <translation>3-fase 3-draads driehoek</translation>
    </message>
    <message>
        <source>3-phase 3-wire Wye</source>
        <translation>3-fase 3-draads ster</translation>
    </message>
    <message>
        <source>2-elements</source>
        <translation>2 elementen</translation>
    </message>
    <message>
        <source>3-phase 3-wire Delta (Aron)</source>
        <translation>3-fase 3-draads driehoek (Aron)</translation>
    </message>
    <message>
        <source>3-phase 3-wire Aron</source>
        <translation>3-fase 3-draads Aron</translation>
    </message>
    <message>
        <source>3-phase 3-wire Wye (Aron)</source>
        <translation>3-fase 3-draads ster (Aron)</translation>
    </message>
    <message>
        <source>2½ element (no V L2)</source>
        <translation>2½ element (zonder U L2)</translation>
    </message>
    <message>
        <source>3-phase open delta</source>
        <translation>3-fase open driehoek</translation>
    </message>
    <message>
        <source>Transducers: 3-phase 4-wire</source>
        <translation>Meettransformatoren: 3-fase 4-draads</translation>
    </message>
    <message>
        <source>Transducers: 3-phase 3-wire</source>
        <translation>Meettransformatoren: 3-fase 3-draads</translation>
    </message>
    <message>
        <source>Transducers: 3-phase (2 PT's, 2-elements)</source>
        <translation>Meettransformatoren: 3-fase (2 spanningstransformatoren, 2 elementen)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegTransientsSamplingFrequencyFormater</name>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>0.5</source>
        <translation>0,5</translation>
    </message>
    <message>
        <source>0.1</source>
        <translation>0,1</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Transients charts</source>
        <translation>Grafieken transiënten</translation>
    </message>
    <message>
        <source>Transients charts (sampling frequency %1)</source>
        <translation>Grafieken transiënten (bemonsteringsfrequentie %1)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegValueTypeNamer</name>
    <message>
        <source>short_minimum</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>max.</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>gem.</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>mom.</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>CF U</source>
        <translation>CF U</translation>
    </message>
    <message>
        <source>CF I</source>
        <translation>CF I</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>QB</source>
        <translation>QB</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;B&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;B&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>PF</source>
        <translation>PF</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>EP+</source>
        <translation>EP+</translation>
    </message>
    <message>
        <source>EQ+</source>
        <translation>EQ+</translation>
    </message>
    <message>
        <source>ES</source>
        <translation>ES</translation>
    </message>
    <message>
        <source>U H</source>
        <translation>U H</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;H&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;H&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I H</source>
        <translation>I H</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;H&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;H&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>P H</source>
        <translation>P H</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;H&lt;/sub&gt;</source>
        <translation>P&lt;sub&gt;H&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Q H</source>
        <translation>Q H</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;H&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;H&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U DC</source>
        <translation>U DC</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;DC&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;DC&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I DC</source>
        <translation>I DC</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;DC&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;DC&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>U0/U1</source>
        <translation>U0/U1</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;0&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;0&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I0/I1</source>
        <translation>I0/I1</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;0&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;0&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Pst</source>
        <translation>Pst</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;st&lt;/sub&gt;</source>
        <translation>P&lt;sub&gt;st&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Plt</source>
        <translation>Plt</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;lt&lt;/sub&gt;</source>
        <translation>P&lt;sub&gt;lt&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U IH</source>
        <translation>U IH</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;IH&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;IH&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I IH</source>
        <translation>I IH</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;IH&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;IH&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>TID U</source>
        <translation>TID U</translation>
    </message>
    <message>
        <source>TID I</source>
        <translation>TID I</translation>
    </message>
    <message>
        <source>UR1</source>
        <translation>UR1</translation>
    </message>
    <message>
        <source>UR2</source>
        <translation>UR2</translation>
    </message>
    <message>
        <source>Transient</source>
        <translation>Transiënt</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>L+</source>
        <translation>L+</translation>
    </message>
    <message>
        <source>C-</source>
        <translation>C-</translation>
    </message>
    <message>
        <source>L-</source>
        <translation>L-</translation>
    </message>
    <message>
        <source>C+</source>
        <translation>C+</translation>
    </message>
    <message>
        <source>EQ%1L+</source>
        <translation>EQ%1L+</translation>
    </message>
    <message>
        <source>EQ%1C-</source>
        <translation>EQ%1C-</translation>
    </message>
    <message>
        <source>EQ%1L-</source>
        <translation>EQ%1L-</translation>
    </message>
    <message>
        <source>EQ%1C+</source>
        <translation>EQ%1C+</translation>
    </message>
    <message>
        <source>TDD</source>
        <translation>TDD</translation>
    </message>
    <message>
        <source>P+</source>
        <translation>P+</translation>
    </message>
    <message>
        <source>P-</source>
        <translation>P-</translation>
    </message>
    <message>
        <source>Q1</source>
        <translation>Q1</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Sn</source>
        <translation>Sn</translation>
    </message>
    <message>
        <source>S&lt;sub&gt;N&lt;/sub&gt;</source>
        <translation>S&lt;sub&gt;N&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>CBR</source>
        <translation>CBR</translation>
    </message>
    <message>
        <source>80% - CBR</source>
        <translation>80% - CBR</translation>
    </message>
    <message>
        <source>MCL</source>
        <translation>MCL</translation>
    </message>
    <message>
        <source>125% - MCL</source>
        <translation>125% - MCL</translation>
    </message>
    <message>
        <source>EP-</source>
        <translation>EP-</translation>
    </message>
    <message>
        <source>EQ-</source>
        <translation>EQ-</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Spanne</translation>
    </message>
    <message>
        <source>TimeFlags</source>
        <translation>TimeFlags</translation>
    </message>
    <message>
        <source>CoefVoltage</source>
        <translation>CoefVoltage</translation>
    </message>
    <message>
        <source>CoefCurrent</source>
        <translation>CoefCurrent</translation>
    </message>
    <message>
        <source>Q%1</source>
        <translation>Q%1</translation>
    </message>
    <message>
        <source>U0</source>
        <translation>U0</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;0&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;0&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U1</source>
        <translation>U1</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U2</source>
        <translation>U2</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;2&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U2/U1</source>
        <translation>U2/U1</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I0</source>
        <translation>I0</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;0&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;0&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I1</source>
        <translation>I1</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I2</source>
        <translation>I2</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;2&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I2/I1</source>
        <translation>I2/I1</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>FlickerFlags</source>
        <translation>FlickerFlags</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>ev %1</source>
        <translation>ev %1</translation>
    </message>
    <message>
        <source>any</source>
        <translation>willekeurig</translation>
    </message>
    <message>
        <source>Polyphase Dip</source>
        <translation>Meerfasige dip</translation>
    </message>
    <message>
        <source>Polyphase Swell</source>
        <translation>Meerfasige verhoging</translation>
    </message>
    <message>
        <source>Polyphase Interruption</source>
        <translation>Meerfasige onderbreking</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Polyphase RVC</source>
        <translation>Meerfasige RVC</translation>
    </message>
    <message>
        <source>[%1]</source>
        <translation>[%1]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegrHorizontalScalePainter</name>
    <message>
        <source>MICRO_SECOND</source>
        <translation>µs</translation>
    </message>
    <message>
        <source>NANO_SECOND</source>
        <translation>ns</translation>
    </message>
    <message>
        <source>MILLI_SECOND</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>SECOND</source>
        <translation>s</translation>
    </message>
    <message>
        <source>MINUTE</source>
        <translation>min</translation>
    </message>
    <message>
        <source>HOUR</source>
        <translation>h</translation>
    </message>
    <message>
        <source>DAY</source>
        <translation>dag</translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation>maand</translation>
    </message>
    <message>
        <source>YEAR</source>
        <translation>jaar</translation>
    </message>
    <message>
        <source>[ns]</source>
        <translation>[ns]</translation>
    </message>
    <message>
        <source>[TRANSLATE_micro_s]</source>
        <translation>[µs]</translation>
    </message>
    <message>
        <source>[ms]</source>
        <translation>[ms]</translation>
    </message>
    <message>
        <source>[s]</source>
        <translation>[s]</translation>
    </message>
    <message>
        <source>[m]</source>
        <translation>[min]</translation>
    </message>
    <message>
        <source>[h]</source>
        <translation>[h]</translation>
    </message>
    <message>
        <source>[d]</source>
        <translation>[d]</translation>
    </message>
    <message>
        <source>[w]</source>
        <translation>[w]</translation>
    </message>
    <message>
        <source>[harmonic order]</source>
        <translation>[harmonische orde]</translation>
    </message>
    <message>
        <source>[interharmonic order]</source>
        <translation>[interharmonische orde]</translation>
    </message>
    <message>
        <source>[kHz]</source>
        <translation>[kHz]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegrLiveHarmonicsGraph</name>
    <message>
        <source>Limits U</source>
        <translation>Grenswaarden U</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegrLiveInterharmonicsGraph</name>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CewPlotSupport</name>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaAggregatedData</name>
    <message>
        <source>Flag &amp; time</source>
        <translation>Vlag &amp; tijd</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Oscillogram</source>
        <translation>Oscillogram</translation>
    </message>
    <message>
        <source> S</source>
        <translation> S</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaAggregatedDataSummarize</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>max.</translation>
    </message>
    <message>
        <source>short_minimum</source>
        <translation>min.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaAggregatedDataTxt</name>
    <message>
        <source>Flags</source>
        <translation>Vlaggen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaEventData</name>
    <message>
        <source>Mark</source>
        <translation>Markering</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Polyph.</source>
        <translation>Meerf.</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Vlaggen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Extremum</source>
        <translation>Extremum</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Drempel</translation>
    </message>
    <message>
        <source>Umax</source>
        <translation>Umax</translation>
    </message>
    <message>
        <source>Uss</source>
        <translation>Uss</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Golfvorm</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaHistoryProjectionEvents</name>
    <message>
        <source>Current I</source>
        <translation>Stroom I</translation>
    </message>
    <message>
        <source>Crest factor U</source>
        <translation>Crestfactor U</translation>
    </message>
    <message>
        <source>Crest factor I</source>
        <translation>Crestfactor I</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Frequentie f</translation>
    </message>
    <message>
        <source>Power P</source>
        <translation>Vermogen P</translation>
    </message>
    <message>
        <source>Power Q&lt;sub&gt;B&lt;/sub&gt;</source>
        <translation>Vermogen Q&lt;sub&gt;B&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Power S</source>
        <translation>Vermogen S</translation>
    </message>
    <message>
        <source>Power D</source>
        <translation>Vermogen D</translation>
    </message>
    <message>
        <source>PF</source>
        <translation>PF</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Energy P</source>
        <translation>Energie P</translation>
    </message>
    <message>
        <source>Energy Q</source>
        <translation>Energie Q</translation>
    </message>
    <message>
        <source>Energy S</source>
        <translation>Energie S</translation>
    </message>
    <message>
        <source>Harmonics U</source>
        <translation>Harmonischen U</translation>
    </message>
    <message>
        <source>Harmonics I</source>
        <translation>Harmonischen I</translation>
    </message>
    <message>
        <source>Voltage DC</source>
        <translation>Spanning DC</translation>
    </message>
    <message>
        <source>Current DC</source>
        <translation>Stroom DC</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K-factor</translation>
    </message>
    <message>
        <source>Unbalance U</source>
        <translation>Asymmetrie U</translation>
    </message>
    <message>
        <source>Unbalance I</source>
        <translation>Asymmetrie I</translation>
    </message>
    <message>
        <source>Flicker Pst</source>
        <translation>Flicker Pst</translation>
    </message>
    <message>
        <source>Flicker Plt</source>
        <translation>Flicker Plt</translation>
    </message>
    <message>
        <source>Interharmonics U</source>
        <translation>Interharmonischen U</translation>
    </message>
    <message>
        <source>Interharmonics I</source>
        <translation>Interharmonischen I</translation>
    </message>
    <message>
        <source>TID U</source>
        <translation>TID U</translation>
    </message>
    <message>
        <source>TID I</source>
        <translation>TID I</translation>
    </message>
    <message>
        <source>Control signals UR1</source>
        <translation>Stuursignalen UR1</translation>
    </message>
    <message>
        <source>Control signals UR2</source>
        <translation>Stuursignalen UR2</translation>
    </message>
    <message>
        <source>Transient</source>
        <translation>Transiënt</translation>
    </message>
    <message>
        <source>tan(φ)L+</source>
        <translation>tan(φ)L+</translation>
    </message>
    <message>
        <source>tan(φ)C-</source>
        <translation>tan(φ)C-</translation>
    </message>
    <message>
        <source>tan(φ)L-</source>
        <translation>tan(φ)L-</translation>
    </message>
    <message>
        <source>tan(φ)C+</source>
        <translation>tan(φ)C+</translation>
    </message>
    <message>
        <source>Power Q&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>Vermogen Q&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Power S&lt;sub&gt;N&lt;/sub&gt;</source>
        <translation>Vermogen S&lt;sub&gt;N&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Swells</source>
        <translation>Verhogingen</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Dips</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Onderbrekingen</translation>
    </message>
    <message>
        <source>Energy </source>
        <translation>Energie </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaHistoryProjectionGeneral</name>
    <message>
        <source>Measurements (Standard)</source>
        <translation>Metingen (norm)</translation>
    </message>
    <message numerus="yes">
        <source>Measurements (Standard) %n</source>
        <translation>
            <numerusform>Metingen (norm) %n</numerusform>
            <numerusform>Metingen (norm) %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Measurements (User)</source>
        <translation>Metingen (gebruiker)</translation>
    </message>
    <message numerus="yes">
        <source>Measurements (User) %n</source>
        <translation>
            <numerusform>Metingen (gebruiker) %n</numerusform>
            <numerusform>Metingen (gebruiker) %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message numerus="yes">
        <source>Events %n</source>
        <translation>
            <numerusform>Gebeurtenissen %n</numerusform>
            <numerusform>Gebeurtenissen %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waveforms (Standard)</source>
        <translation>Golfvormen (norm)</translation>
    </message>
    <message numerus="yes">
        <source>Waveforms (Standard) %n</source>
        <translation>
            <numerusform>Golfvormen (norm) %n</numerusform>
            <numerusform>Golfvormen (norm) %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waveforms (User)</source>
        <translation>Golfvormen (gebruiker)</translation>
    </message>
    <message numerus="yes">
        <source>Waveforms (User) %n</source>
        <translation>
            <numerusform>Golfvormen (gebruiker) %n</numerusform>
            <numerusform>Golfvormen (gebruiker) %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waveforms (Events)</source>
        <translation>Golfvormen (gebeurtenissen)</translation>
    </message>
    <message numerus="yes">
        <source>Waveforms (Events) %n</source>
        <translation>
            <numerusform>Golfvormen (gebeurtenissen) %n</numerusform>
            <numerusform>Golfvormen (gebeurtenissen) %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaHistoryProjectionMeasurements</name>
    <message>
        <source>Voltage</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>L-L</source>
        <translation>L-L</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>LPlusToLMinus</source>
        <translation>LPlusToLMinus</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Stroom</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Crest factor</source>
        <translation>Crestfactor</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Vermogen</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>P+</source>
        <translation>P+</translation>
    </message>
    <message>
        <source>P-</source>
        <translation>P-</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>S&lt;sub&gt;N&lt;/sub&gt;</source>
        <translation>S&lt;sub&gt;N&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Q+</source>
        <translation>Q+</translation>
    </message>
    <message>
        <source>Q-</source>
        <translation>Q-</translation>
    </message>
    <message>
        <source>QL+</source>
        <translation>QL+</translation>
    </message>
    <message>
        <source>QC-</source>
        <translation>QC-</translation>
    </message>
    <message>
        <source>QL-</source>
        <translation>QL-</translation>
    </message>
    <message>
        <source>QC+</source>
        <translation>QC+</translation>
    </message>
    <message>
        <source>cos(φ)</source>
        <translation>cos(φ)</translation>
    </message>
    <message>
        <source>PF</source>
        <translation>PF</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>L+</source>
        <translation>L+</translation>
    </message>
    <message>
        <source>C-</source>
        <translation>C-</translation>
    </message>
    <message>
        <source>L-</source>
        <translation>L-</translation>
    </message>
    <message>
        <source>C+</source>
        <translation>C+</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmonischen</translation>
    </message>
    <message>
        <source>Harmonics phase angles</source>
        <translation>Fasehoeken harmonischen</translation>
    </message>
    <message>
        <source>Harmonics power</source>
        <translation>Vermogen harmonischen</translation>
    </message>
    <message>
        <source>THD</source>
        <translation>THD</translation>
    </message>
    <message>
        <source>TID</source>
        <translation>TID</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Interharmonischen</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K-factor</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>Asymmetrie</translation>
    </message>
    <message>
        <source>Symmetrical component</source>
        <translation>Symmetrische component</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>Flicker</translation>
    </message>
    <message>
        <source>Pst</source>
        <translation>Pst</translation>
    </message>
    <message>
        <source>Plt</source>
        <translation>Plt</translation>
    </message>
    <message>
        <source>Control signals</source>
        <translation>Stuursignalen</translation>
    </message>
    <message>
        <source>UR1</source>
        <translation>UR1</translation>
    </message>
    <message>
        <source>UR2</source>
        <translation>UR2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Oscillograms</source>
        <translation>Oscillogrammen</translation>
    </message>
    <message>
        <source>TDD</source>
        <translation>TDD</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaHistoryProjectionTimeLine</name>
    <message>
        <source>Configuration No. %1</source>
        <translation>Configuratie nr. %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaLineMeasurementsModel</name>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlHarmonics</name>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>var</source>
        <translation>var</translation>
    </message>
    <message>
        <source>cos(φ)&lt;sub&gt;U, I&lt;/sub&gt;</source>
        <translation>cos(φ)&lt;sub&gt;U, I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U, I&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U, I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;I&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenh.</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlHarmonicsThd</name>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>THD</source>
        <translation>THD</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlInterharmonics</name>
    <message>
        <source>Unit</source>
        <translation>Eenh.</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlInterharmonicsTid</name>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>TID</source>
        <translation>TID</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlMeasurementTable</name>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;DC&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;DC&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;DC&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;DC&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;B&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;B&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>S&lt;sub&gt;N&lt;/sub&gt;</source>
        <translation>S&lt;sub&gt;N&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;P+&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;P+&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;P-&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;P-&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;Q+&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;Q+&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;Q-&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;Q-&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;QB+&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;QB+&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;QB-&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;QB-&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;q&lt;/sub&gt;L+</source>
        <translation>E&lt;sub&gt;q&lt;/sub&gt;L+</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;q&lt;/sub&gt;C-</source>
        <translation>E&lt;sub&gt;q&lt;/sub&gt;C-</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;q&lt;/sub&gt;L-</source>
        <translation>E&lt;sub&gt;q&lt;/sub&gt;L-</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;q&lt;/sub&gt;C+</source>
        <translation>E&lt;sub&gt;q&lt;/sub&gt;C+</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;qB&lt;/sub&gt;L+</source>
        <translation>E&lt;sub&gt;qB&lt;/sub&gt;L+</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;qB&lt;/sub&gt;C-</source>
        <translation>E&lt;sub&gt;qB&lt;/sub&gt;C-</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;qB&lt;/sub&gt;L-</source>
        <translation>E&lt;sub&gt;qB&lt;/sub&gt;L-</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;qB&lt;/sub&gt;C+</source>
        <translation>E&lt;sub&gt;qB&lt;/sub&gt;C+</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;S&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;S&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>PF</source>
        <translation>PF</translation>
    </message>
    <message>
        <source>cos(φ)</source>
        <translation>cos(φ)</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>tan(φ) L+</source>
        <translation>tan(φ) L+</translation>
    </message>
    <message>
        <source>tan(φ) C-</source>
        <translation>tan(φ) C-</translation>
    </message>
    <message>
        <source>tan(φ) L-</source>
        <translation>tan(φ) L-</translation>
    </message>
    <message>
        <source>tan(φ) C+</source>
        <translation>tan(φ) C+</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>TID U</source>
        <translation>TID U</translation>
    </message>
    <message>
        <source>TID I</source>
        <translation>TID I</translation>
    </message>
    <message>
        <source>CF U</source>
        <translation>CF U</translation>
    </message>
    <message>
        <source>CF I</source>
        <translation>CF I</translation>
    </message>
    <message>
        <source>Pst</source>
        <translation>Pst</translation>
    </message>
    <message>
        <source>Plt</source>
        <translation>Plt</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;0&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;0&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;2&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;0&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;0&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;0&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;0&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;2&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;0&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;0&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>N-PE</source>
        <translation>N-PE</translation>
    </message>
    <message>
        <source>L1-2</source>
        <translation>L1-2</translation>
    </message>
    <message>
        <source>L2-3</source>
        <translation>L2-3</translation>
    </message>
    <message>
        <source>L3-1</source>
        <translation>L3-1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlPhasorAsymmetryTable</name>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>Asymmetrie</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlPhasorTable</name>
    <message>
        <source>U&lt;sub&gt;H1&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;H1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U_H1&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U_H1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;H1&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;H1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;I_H1&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;I_H1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U,I_H1&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U,I_H1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmstDataRetrievalQTableModel</name>
    <message>
        <source>Recording</source>
        <translation>Registratie</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereik</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmstDataRetrievalScreenQTableModel</name>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Screen name</source>
        <translation>Schermnaam</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CpaPlotMeasurement</name>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>Voltage DC</source>
        <translation>Spanning DC</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Stroom</translation>
    </message>
    <message>
        <source>Current DC</source>
        <translation>Stroom DC</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>Crestfactor spanning</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>Crestfactor stroom</translation>
    </message>
    <message>
        <source>Voltage unbalance</source>
        <translation>Spanningsasymmetrie</translation>
    </message>
    <message>
        <source>Current unbalance</source>
        <translation>Stroomasymmetrie</translation>
    </message>
    <message>
        <source>Plt</source>
        <translation>Plt</translation>
    </message>
    <message>
        <source>Pst</source>
        <translation>Pst</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>Voltage harmonics</source>
        <translation>Spanningsharmonischen</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>Stroomharmonischen</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Arbeidsfactor</translation>
    </message>
    <message>
        <source>cos(φ)</source>
        <translation>cos(φ)</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>Werkzaam vermogen</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Blindvermogen</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>Schijnbaar vermogen</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Vervormingsvermogen</translation>
    </message>
    <message>
        <source>Active energy consumed</source>
        <translation>Werkzame energie afgenomen</translation>
    </message>
    <message>
        <source>Active energy supplied</source>
        <translation>Werkzame energie geleverd</translation>
    </message>
    <message>
        <source>Reactive energy consumed</source>
        <translation>Blindenergie afgenomen</translation>
    </message>
    <message>
        <source>Reactive energy supplied</source>
        <translation>Blindenergie geleverd</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>Schijnbare energie</translation>
    </message>
    <message>
        <source>Harmonics phase angles</source>
        <translation>Fasehoeken harmonischen</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Werkzaam vermogen harmonischen</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Blindvermogen harmonischen</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K-factor</translation>
    </message>
    <message>
        <source>TID U</source>
        <translation>TID U</translation>
    </message>
    <message>
        <source>TID I</source>
        <translation>TID I</translation>
    </message>
    <message>
        <source>Voltage interharmonics</source>
        <translation>Spanningsinterharmonischen</translation>
    </message>
    <message>
        <source>Current interharmonics</source>
        <translation>Stroominterharmonischen</translation>
    </message>
    <message>
        <source>UR1</source>
        <translation>UR1</translation>
    </message>
    <message>
        <source>UR2</source>
        <translation>UR2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Waveforms</source>
        <translation>Golfvormen</translation>
    </message>
    <message>
        <source>tan(φ) L+</source>
        <translation>tan(φ) L+</translation>
    </message>
    <message>
        <source>tan(φ) C-</source>
        <translation>tan(φ) C-</translation>
    </message>
    <message>
        <source>tan(φ) L-</source>
        <translation>tan(φ) L-</translation>
    </message>
    <message>
        <source>tan(φ) C+</source>
        <translation>tan(φ) C+</translation>
    </message>
    <message>
        <source>Reactive energy L+</source>
        <translation>Blindenergie L+</translation>
    </message>
    <message>
        <source>Reactive energy C-</source>
        <translation>Blindenergie C-</translation>
    </message>
    <message>
        <source>Reactive energy L-</source>
        <translation>Blindenergie L-</translation>
    </message>
    <message>
        <source>Reactive energy C+</source>
        <translation>Blindenergie C+</translation>
    </message>
    <message>
        <source>TDD</source>
        <translation>TDD</translation>
    </message>
    <message>
        <source>Positive active power</source>
        <translation>Positief werkzaam vermogen</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CpcTariffMultiZone</name>
    <message>
        <source>Caution! There has been conflict zones %1 period %2 to %3 the days of the week : %4</source>
        <translation>Let op! Er waren conflicterende zones %1 in de periode %2 tot %3 op de weekdagen: %4</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgAggregationCheckAvgMaxPrivate</name>
    <message>
        <source>???</source>
        <translation>???</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgAggregationCheckPrivate</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Instantaneous</source>
        <translation>Momentaan</translation>
    </message>
    <message>
        <source>???</source>
        <translation>???</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgColorDialog</name>
    <message>
        <source>Select color</source>
        <translation>Kleur selecteren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgColorSelector</name>
    <message>
        <source>Select color</source>
        <translation>Kleur selecteren</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgConfigurationMenu</name>
    <message>
        <source>Standard</source>
        <translation>Norm</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Stroom</translation>
    </message>
    <message>
        <source>Power and energy</source>
        <translation>Vermogen en energie</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmonischen</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Interharmonischen</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Algemene instellingen</translation>
    </message>
    <message>
        <source>Configuration No. 1</source>
        <translation>Configuratie nr. 1</translation>
    </message>
    <message>
        <source>Configuration No. 2</source>
        <translation>Configuratie nr. 2</translation>
    </message>
    <message>
        <source>Configuration No. 3</source>
        <translation>Configuratie nr. 3</translation>
    </message>
    <message>
        <source>Configuration No. 4</source>
        <translation>Configuratie nr. 4</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste (Configuration No. %1)</source>
        <translation>Plakken (configuratie nr. %1)</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>The settings of Configuration No. %1 could not be copied.</source>
        <translation>De instellingen van configuratie nr. %1 konden niet worden gekopieerd.</translation>
    </message>
    <message>
        <source>The copied settings could not be pasted onto Configuration No. %1.</source>
        <translation>De gekopieerde instellingen konden niet in configuratie nr. %1 worden geplakt.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgConfigurationMenuAnalysis</name>
    <message>
        <source>Standard</source>
        <translation>Norm</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Stroom</translation>
    </message>
    <message>
        <source>Power and energy</source>
        <translation>Vermogen en energie</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmonischen</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Interharmonischen</translation>
    </message>
    <message>
        <source>Analyzer</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Registratie-instellingen</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuratie</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgCurveEditorBar</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgCurveEditorView</name>
    <message>
        <source>Time: %1%2
Voltage: %3%4</source>
        <translation>Tijd: %1%2
Spanning: %3%4</translation>
    </message>
    <message>
        <source>Previous point</source>
        <translation>Vorig punt</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Volgend punt</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Punt toevoegen</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Punt verwijderen</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>Verbindingstype</translation>
    </message>
    <message>
        <source>Manhattan</source>
        <translation>Manhattan</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgCurveEditorViewSignals</name>
    <message>
        <source>% Un</source>
        <translation>% Un</translation>
    </message>
    <message>
        <source>Signal: %1%2
Threshold: %3%4</source>
        <translation>Signaal: %1%2
Drempel: %3%4</translation>
    </message>
    <message>
        <source>Previous point</source>
        <translation>Vorig punt</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Volgend punt</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgEventsPreviewPage</name>
    <message>
        <source>Grouped</source>
        <translation>Gegroepeerd</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Afzonderlijk</translation>
    </message>
    <message>
        <source>[DEVEL] All</source>
        <translation>[DEVEL] Alle</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgEventsPreviewToolbox</name>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Alt+Shift+T</source>
        <translation>Alt+Shift+T</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>Value/duration</source>
        <translation>Waarde/duur</translation>
    </message>
    <message>
        <source>ANSI/CBEMA</source>
        <translation>ANSI/CBEMA</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Golfvorm</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>Gebruikersrapport</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgHistoryRange</name>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuten</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 uur</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dag</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 week</translation>
    </message>
    <message>
        <source>weeks: %1 </source>
        <translation>weken: %1 </translation>
    </message>
    <message>
        <source>days: %1 </source>
        <translation>dagen: %1 </translation>
    </message>
    <message>
        <source>time: %1 </source>
        <translation>tijd: %1 </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgMemoryAllocation</name>
    <message>
        <source>Configuration point memory allocation</source>
        <translation>Geheugentoewijzing configuratiepunten</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totaal:</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Beschikbaar:</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>Vrij:</translation>
    </message>
    <message>
        <source>Configuration
No.</source>
        <translation>Configuratie
nr.</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>Geheugentoewijzing</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>(%1 / %2 MB)</source>
        <translation>(%1 / %2 MB)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgSelector5Widget</name>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>P3</source>
        <translation>P3</translation>
    </message>
    <message>
        <source>P4</source>
        <translation>P4</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Vrij</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgStatusBar</name>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Analyzer:</source>
        <translation>Analyser:</translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>S/N:</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>local</source>
        <translation>lokaal</translation>
    </message>
    <message>
        <source>Time data: </source>
        <translation>Tijdgegevens: </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTariffCalculatorTable</name>
    <message>
        <source>Wh</source>
        <translation>Wh</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTariffEditWithName</name>
    <message>
        <source>%1 billing zone</source>
        <translation>%1 tariefzone</translation>
    </message>
    <message>
        <source>%1 billing zones</source>
        <translation>%1 tariefzones</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTimelineSelectorDate</name>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Resumption</source>
        <translation>Hervatting</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Geheugen</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Accu</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Kaart</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTimelineSelectorMenu</name>
    <message>
        <source>Configuration No. %1</source>
        <translation>Configuratie nr. %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTwix</name>
    <message>
        <source>Receive settings</source>
        <translation>Instellingen ontvangen</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Send all
configurations</source>
        <translation>Alle configuraties
verzenden</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Send selected
configuration</source>
        <translation>Geselecteerde
configuratie verzenden</translation>
    </message>
    <message>
        <source>Analyzer</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokaal</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgVScale</name>
    <message>
        <source>Largest zoom</source>
        <translation>Grootste zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Whole view</source>
        <translation>Alles tonen</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgeViewport</name>
    <message>
        <source>Marker: %1</source>
        <translation>Marker: %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgpCompositePlot</name>
    <message>
        <source>Alt+;</source>
        <translation>Alt+;</translation>
    </message>
    <message>
        <source>Alt+'</source>
        <translation>Alt+'</translation>
    </message>
    <message>
        <source>Alt+.</source>
        <translation>Alt+.</translation>
    </message>
    <message>
        <source>Alt+/</source>
        <translation>Alt+/</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgpCompositePlotMarkers</name>
    <message>
        <source>Marker Free</source>
        <translation>Vrije marker</translation>
    </message>
    <message>
        <source>Comparison Mode</source>
        <translation>Vergelijkingsmodus</translation>
    </message>
    <message>
        <source>Hide First Harmonic</source>
        <translation>Eerste harmonische verbergen</translation>
    </message>
    <message>
        <source>Alt+F</source>
        <translation>Alt+F</translation>
    </message>
    <message>
        <source>Alt+G</source>
        <translation>Alt+G</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>Separate graphs</source>
        <translation>Afzonderlijke grafieken</translation>
    </message>
    <message>
        <source>Curve type</source>
        <translation>Curvetype</translation>
    </message>
    <message>
        <source>ANSI</source>
        <translation>ANSI</translation>
    </message>
    <message>
        <source>CBEMA</source>
        <translation>CBEMA</translation>
    </message>
    <message>
        <source>Alt+V</source>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Alt+Shift+V</source>
        <translation>Alt+Shift+V</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgpCompositePlotPhasor</name>
    <message>
        <source>Rotate left</source>
        <translation>Linksom draaien</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Rechtsom draaien</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrGraphDetailsPrivate</name>
    <message>
        <source>Event data</source>
        <translation>Gebeurtenisgegevens</translation>
    </message>
    <message>
        <source>Graph data</source>
        <translation>Grafiekgegevens</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Time span / Event span</source>
        <translation>Tijdspanne / gebeurtenisduur</translation>
    </message>
    <message>
        <source>Time span</source>
        <translation>Tijdspanne</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Einde</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrMarkerContainer</name>
    <message>
        <source>Difference 1-2</source>
        <translation>Verschil 1-2</translation>
    </message>
    <message>
        <source>Difference 2-3</source>
        <translation>Verschil 2-3</translation>
    </message>
    <message>
        <source>Difference 1-3</source>
        <translation>Verschil 1-3</translation>
    </message>
    <message>
        <source>Value %1: </source>
        <translation>Waarde %1: </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrRangeModifier</name>
    <message>
        <source>Graph scale sets</source>
        <translation>Sets grafiekschalen</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrRangeModifierPrivate</name>
    <message>
        <source>Set</source>
        <translation>Instellen</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrVerticalRangeChoice</name>
    <message>
        <source>Set scale</source>
        <translation>Schaal instellen</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwhTimeLine</name>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiAnalyzerBase</name>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>XR-9</source>
        <translation>XR-9</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Alt+Return</source>
        <translation>Alt+Return</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Connect selected</source>
        <translation>Geselecteerde verbinden</translation>
    </message>
    <message>
        <source>Connect selected </source>
        <translation>Geselecteerde verbinden </translation>
    </message>
    <message>
        <source>Ctrl+Shift+Return</source>
        <translation>Ctrl+Shift+Return</translation>
    </message>
    <message>
        <source>Certificate of Calibration</source>
        <translation>Kalibratiecertificaat</translation>
    </message>
    <message>
        <source>Validity period:</source>
        <translation>Geldigheidsduur:</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 maanden</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 maanden</translation>
    </message>
    <message>
        <source>18 months</source>
        <translation>18 maanden</translation>
    </message>
    <message>
        <source>24 months</source>
        <translation>24 maanden</translation>
    </message>
    <message>
        <source>Remind before:</source>
        <translation>Herinneren vooraf:</translation>
    </message>
    <message>
        <source>week</source>
        <translation>week</translation>
    </message>
    <message>
        <source>two weeks</source>
        <translation>twee weken</translation>
    </message>
    <message>
        <source>month</source>
        <translation>maand</translation>
    </message>
    <message>
        <source>Registered devices</source>
        <translation>Geregistreerde apparaten</translation>
    </message>
    <message>
        <source>The analyzer database could not be saved: the change is lost when the program ends.</source>
        <translation>De analyserdatabase kon niet worden opgeslagen: de wijziging gaat verloren wanneer het programma wordt afgesloten.</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Werkbalk</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiAnalyzerSettings</name>
    <message>
        <source>Analyzer type</source>
        <translation>Type analyser</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>Geheugentoewijzing</translation>
    </message>
    <message>
        <source>GPS synchronization</source>
        <translation>GPS-synchronisatie</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiAnalyzerSimple</name>
    <message>
        <source>Analyzer type</source>
        <translation>Type analyser</translation>
    </message>
    <message>
        <source>GPS synchronization</source>
        <translation>GPS-synchronisatie</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiConfiguration</name>
    <message>
        <source>Main settings</source>
        <translation>Hoofdinstellingen</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Registratie-instellingen</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>Live-modus</translation>
    </message>
    <message>
        <source>Color settings</source>
        <translation>Kleurinstellingen</translation>
    </message>
    <message>
        <source>Data analysis</source>
        <translation>Gegevensanalyse</translation>
    </message>
    <message>
        <source>Report settings</source>
        <translation>Rapportinstellingen</translation>
    </message>
    <message>
        <source>Media settings</source>
        <translation>Media-instellingen</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Fabriek</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>AppConfigScreen</source>
        <translation>AppConfigScreen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Ctrl+Enter</source>
        <translation>Ctrl+Enter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Werkbalk</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiCurrentSettings</name>
    <message>
        <source>Basic</source>
        <translation>Basis</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiHarmonicsSettings</name>
    <message>
        <source>Voltage</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Stroom</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Aanvullend</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiInterharmonicsSettings</name>
    <message>
        <source>Voltage</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Stroom</translation>
    </message>
    <message>
        <source>Control Signals</source>
        <translation>Stuursignalen</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiPointSettings</name>
    <message>
        <source>Basic</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Aanvullend</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registratie</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiPowerSettings</name>
    <message>
        <source>Power</source>
        <translation>Vermogen</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Aanvullend</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReport50160</name>
    <message>
        <source>Report according to standard</source>
        <translation>Rapport volgens norm</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReportEnergyCost</name>
    <message>
        <source>Report energy cost calculator</source>
        <translation>Rapport energiekostencalculator</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReportSummarize</name>
    <message>
        <source>Table Summary</source>
        <translation>Tabeloverzicht</translation>
    </message>
    <message>
        <source>Number of parameters:</source>
        <translation>Aantal parameters:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReportUser</name>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Included data </source>
        <translation>Opgenomen gegevens </translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Van:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Tot:</translation>
    </message>
    <message>
        <source>Span:</source>
        <translation>Spanne:</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>Gebruikersrapport</translation>
    </message>
    <message>
        <source>Number of samples:</source>
        <translation>Aantal samples:</translation>
    </message>
    <message>
        <source>Number of measurements:</source>
        <translation>Aantal metingen:</translation>
    </message>
    <message>
        <source>Number of events:</source>
        <translation>Aantal gebeurtenissen:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tijd:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiStandardSettings</name>
    <message>
        <source>Basic</source>
        <translation>Basis</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiStatus</name>
    <message>
        <source>Disconnected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Recording running</source>
        <translation>Registratie loopt</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Registratie gestopt</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>TIJD</translation>
    </message>
    <message>
        <source> (%1 used)</source>
        <translation> (%1 gebruikt)</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Bediening</translation>
    </message>
    <message>
        <source>Memory available for
Configuration No.</source>
        <translation>Geheugen beschikbaar voor
configuratie nr.</translation>
    </message>
    <message>
        <source>Memory available for
Configuration No. %1</source>
        <translation>Geheugen beschikbaar voor
configuratie nr. %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiVoltageSettings</name>
    <message>
        <source>Basic</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Aanvullend</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwmAnalysisGeneralContextMenu</name>
    <message>
        <source>Column width auto-adjustment</source>
        <translation>Kolombreedte automatisch aanpassen</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwmMeasurmentsPreviewContextMenu</name>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Naar klembord kopiëren</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwpTableHarmonics</name>
    <message>
        <source>Harmonic values</source>
        <translation>Harmonische waarden</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwpTableInterharmonics</name>
    <message>
        <source>Harmonic values</source>
        <translation>Harmonische waarden</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwpTableMeasurements</name>
    <message>
        <source>Voltage</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Stroom</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Vermogen</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>Asymmetrie</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwplPhasor</name>
    <message>
        <source>U L1</source>
        <translation>U L1</translation>
    </message>
    <message>
        <source>U L2</source>
        <translation>U L2</translation>
    </message>
    <message>
        <source>U L3</source>
        <translation>U L3</translation>
    </message>
    <message>
        <source>U L1-2</source>
        <translation>U L1-2</translation>
    </message>
    <message>
        <source>U L2-3</source>
        <translation>U L2-3</translation>
    </message>
    <message>
        <source>U L3-1</source>
        <translation>U L3-1</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Stroom</translation>
    </message>
    <message>
        <source>cos(φ)</source>
        <translation>cos(φ)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsAnalysis</name>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Analysis %1[%2] %3 %4</source>
        <translation>Analyse %1[%2] %3 %4</translation>
    </message>
    <message>
        <source>Configuration No.</source>
        <translation>Configuratie nr.</translation>
    </message>
    <message>
        <source>These screenshots could not be saved in %1:</source>
        <translation>Deze schermafbeeldingen konden niet worden opgeslagen in %1:</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Schermafbeeldingen</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsAnalyzerBase</name>
    <message>
        <source>Analyzer database</source>
        <translation>Analyserdatabase</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsAnalyzerSettings</name>
    <message>
        <source>Tools</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Analyzer settings</source>
        <translation>Analyserinstellingen</translation>
    </message>
    <message>
        <source>Time and
Security</source>
        <translation>Tijd en
beveiliging</translation>
    </message>
    <message>
        <source>Probes
Phase</source>
        <translation>Fase
sondes</translation>
    </message>
    <message>
        <source>Wireless
Communication</source>
        <translation>Draadloze
communicatie</translation>
    </message>
    <message>
        <source>Serial
Communication</source>
        <translation>Seriële
communicatie</translation>
    </message>
    <message>
        <source>Additional
Settings</source>
        <translation>Aanvullende
instellingen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsConfig</name>
    <message>
        <source>Program settings</source>
        <translation>Programma-instellingen</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsLiveMode</name>
    <message>
        <source>Waveforms</source>
        <translation>Golfvormen</translation>
    </message>
    <message>
        <source>Timeplots</source>
        <translation>Tijdgrafieken</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Metingen</translation>
    </message>
    <message>
        <source>Phasors</source>
        <translation>Fasoren</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmonischen</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Interharmonischen</translation>
    </message>
    <message>
        <source>Configuration No.</source>
        <translation>Configuratie nr.</translation>
    </message>
    <message>
        <source>Configuration No. %1</source>
        <translation>Configuratie nr. %1</translation>
    </message>
    <message>
        <source>Live mode: %1</source>
        <translation>Live-modus: %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsMain</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Vantrel-manual-GB.pdf</source>
        <translation>Vantrel-manual-GB.pdf</translation>
    </message>
    <message>
        <source>The manual was not found:</source>
        <translation>De handleiding is niet gevonden:</translation>
    </message>
    <message>
        <source>The manual could not be opened:</source>
        <translation>De handleiding kon niet worden geopend:</translation>
    </message>
    <message>
        <source>Standard settings update</source>
        <translation>Update norminstellingen</translation>
    </message>
    <message>
        <source>Updated default standard settings:</source>
        <translation>Bijgewerkte standaard norminstellingen:</translation>
    </message>
    <message>
        <source>Cannot access firmware directory</source>
        <translation>Geen toegang tot de firmwaremap</translation>
    </message>
    <message>
        <source>ONLINE_UPDATES</source>
        <translation>Online-update</translation>
    </message>
    <message>
        <source>UPDATE_NOT_NEEDED</source>
        <translation>U hebt al de nieuwste versie van het programma.</translation>
    </message>
    <message>
        <source>UPDATE_FAILED</source>
        <translation>De update van het programma is mislukt.</translation>
    </message>
    <message>
        <source>UPDATE_NOT_CONNECTED</source>
        <translation>De updateserver is niet bereikbaar. Controleer de verbinding met internet.</translation>
    </message>
    <message>
        <source>The advanced recording settings are not saved.</source>
        <translation>De geavanceerde registratie-instellingen zijn niet opgeslagen.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsPlot</name>
    <message>
        <source>Plot</source>
        <translation>Grafiek</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsRecordingSettings</name>
    <message>
        <source>Advanced recording settings [%1]%2</source>
        <translation>Geavanceerde registratie-instellingen [%1]%2</translation>
    </message>
    <message>
        <source>Advanced recording settings%1</source>
        <translation>Geavanceerde registratie-instellingen%1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsReport</name>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsStatus</name>
    <message>
        <source>Control</source>
        <translation>Bediening</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvAnalysis</name>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>The analysis could not be saved as %1.</source>
        <translation>De analyse kon niet worden opgeslagen als %1.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvAnalyzerGps</name>
    <message>
        <source>Time resynchronisation threshold</source>
        <translation>Drempel tijdhersynchronisatie</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Resynchronisation factor</source>
        <translation>Hersynchronisatiefactor</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvAnalyzerMemory</name>
    <message>
        <source>Allocation</source>
        <translation>Toewijzing</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvAnalyzerType</name>
    <message>
        <source>S/N: %1</source>
        <translation>S/N: %1</translation>
    </message>
    <message>
        <source>FW: %1</source>
        <translation>FW: %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvDataRetrieval</name>
    <message>
        <source>Configuration No.</source>
        <translation>Configuratie nr.</translation>
    </message>
    <message>
        <source>Memory space utilization</source>
        <translation>Gebruik geheugenruimte</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Delete data after reading</source>
        <translation>Gegevens na het lezen verwijderen</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>Gegevens lezen</translation>
    </message>
    <message>
        <source>Note: 
Some functions in simulators are presented in considerable simplifications. 
The check boxes above are fully configurable only if you are connected to a real power quality analyzer. 
In simulator mode measurement points will be downloaded all together.</source>
        <translation>Opmerking: 
Sommige functies worden in simulators sterk vereenvoudigd weergegeven. 
Bovenstaande selectievakjes zijn alleen volledig instelbaar als u met een echte netanalyser bent verbonden. 
In de simulatormodus worden alle meetpunten samen gedownload.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvGeneralPreview</name>
    <message>
        <source>Write time:</source>
        <translation>Schrijftijd:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Bron:</translation>
    </message>
    <message>
        <source>Waveform: </source>
        <translation>Golfvorm: </translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Stroom</translation>
    </message>
    <message>
        <source>Begin:</source>
        <translation>Begin:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Einde:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Periode:</translation>
    </message>
    <message>
        <source>Threshold value:</source>
        <translation>Drempelwaarde:</translation>
    </message>
    <message>
        <source>Extreme value:</source>
        <translation>Extreme waarde:</translation>
    </message>
    <message>
        <source>Average value:</source>
        <translation>Gemiddelde waarde:</translation>
    </message>
    <message>
        <source>Event type: </source>
        <translation>Type gebeurtenis: </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvHarmonics</name>
    <message>
        <source>cos(φ)&lt;sub&gt;U, I&lt;/sub&gt;</source>
        <translation>cos(φ)&lt;sub&gt;U, I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U, I&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U, I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;I&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Coefficients</source>
        <translation>Coëfficiënten</translation>
    </message>
    <message>
        <source>Hide first harmonic</source>
        <translation>Eerste harmonische verbergen</translation>
    </message>
    <message>
        <source>Alt+Shift+1</source>
        <translation>Alt+Shift+1</translation>
    </message>
    <message>
        <source>Voltage limits</source>
        <translation>Spanningsgrenswaarden</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Hold first harmonic</source>
        <translation>Eerste harmonische vasthouden</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvHarmonicsCurrent</name>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Current THD</source>
        <translation>THD stroom</translation>
    </message>
    <message>
        <source>Current harmonics amplitudes</source>
        <translation>Amplitudes stroomharmonischen</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits (relative to the fundamental)</source>
        <translation>Grenswaarden amplitudes harmonischen (ten opzichte van de grondharmonische)</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits</source>
        <translation>Grenswaarden amplitudes harmonischen</translation>
    </message>
    <message>
        <source>Max [A]</source>
        <translation>Max. [A]</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvHarmonicsVoltage</name>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Voltage THD</source>
        <translation>THD spanning</translation>
    </message>
    <message>
        <source>Voltage harmonics amplitudes</source>
        <translation>Amplitudes spanningsharmonischen</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits (relative to the fundamental)</source>
        <translation>Grenswaarden amplitudes harmonischen (ten opzichte van de grondharmonische)</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits</source>
        <translation>Grenswaarden amplitudes harmonischen</translation>
    </message>
    <message>
        <source>Max [V]</source>
        <translation>Max. [V]</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvImportDatabaseData</name>
    <message>
        <source>Empty files detected.</source>
        <translation>Lege bestanden gevonden.</translation>
    </message>
    <message>
        <source>Invalid data records detected (%1%2).</source>
        <translation>Ongeldige gegevensrecords gevonden (%1%2).</translation>
    </message>
    <message>
        <source>Press OK button to skip invalid data and proceed to data analysis.</source>
        <translation>Druk op OK om ongeldige gegevens over te slaan en door te gaan naar de gegevensanalyse.</translation>
    </message>
    <message>
        <source>%1 aggregate records of %2 bytes do not match the lengths the recording's settings give (%3): their values were not imported.</source>
        <translation>%1 aggregatierecords van %2 bytes komen niet overeen met de lengtes die de instellingen van de registratie geven (%3): hun waarden zijn niet geïmporteerd.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvImportVtl10</name>
    <message>
        <source>Importing data from legacy file format</source>
        <translation>Gegevens importeren uit verouderd bestandsformaat</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvInterharmonicsCurrent</name>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Current TID</source>
        <translation>TID stroom</translation>
    </message>
    <message>
        <source>Current interharmonics amplitudes</source>
        <translation>Amplitudes stroominterharmonischen</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits (relative to the fundamental)</source>
        <translation>Grenswaarden amplitudes interharmonischen (ten opzichte van de grondharmonische)</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits</source>
        <translation>Grenswaarden amplitudes interharmonischen</translation>
    </message>
    <message>
        <source>Max [A]</source>
        <translation>Max. [A]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvInterharmonicsVoltage</name>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Voltage TID</source>
        <translation>TID spanning</translation>
    </message>
    <message>
        <source>Voltage interharmonics amplitudes</source>
        <translation>Amplitudes spanningsinterharmonischen</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits (relative to the fundamental)</source>
        <translation>Grenswaarden amplitudes interharmonischen (ten opzichte van de grondharmonische)</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits</source>
        <translation>Grenswaarden amplitudes interharmonischen</translation>
    </message>
    <message>
        <source>Max [V]</source>
        <translation>Max. [V]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvMeasurements</name>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>var</source>
        <translation>var</translation>
    </message>
    <message>
        <source>VA</source>
        <translation>VA</translation>
    </message>
    <message>
        <source>Wh</source>
        <translation>Wh</translation>
    </message>
    <message>
        <source>varh</source>
        <translation>varh</translation>
    </message>
    <message>
        <source>VAh</source>
        <translation>VAh</translation>
    </message>
    <message>
        <source>__TRANSLATE_CELSIUS_DEGREE__</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Parameters configuration</source>
        <translation>Configuratie parameters</translation>
    </message>
    <message>
        <source>THD relative to</source>
        <translation>THD ten opzichte van</translation>
    </message>
    <message>
        <source>Fundamental</source>
        <translation>Grondharmonische</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Energy display</source>
        <translation>Energieweergave</translation>
    </message>
    <message>
        <source>Total energy</source>
        <translation>Totale energie</translation>
    </message>
    <message>
        <source>Session energy</source>
        <translation>Sessie-energie</translation>
    </message>
    <message>
        <source>Energy cost calculator</source>
        <translation>Energiekostencalculator</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvMeasurementsPreview</name>
    <message>
        <source>Auto (%1) A</source>
        <translation>Auto (%1) A</translation>
    </message>
    <message>
        <source>Time plot</source>
        <translation>Tijdgrafiek</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmonischen</translation>
    </message>
    <message>
        <source>Alt+H</source>
        <translation>Alt+H</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Interharmonischen</translation>
    </message>
    <message>
        <source>Alt+I</source>
        <translation>Alt+I</translation>
    </message>
    <message>
        <source>Report according to standard</source>
        <translation>Rapport volgens norm</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>CSV report</source>
        <translation>CSV-rapport</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>Gebruikersrapport</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>Energy cost report</source>
        <translation>Energiekostenrapport</translation>
    </message>
    <message>
        <source>Alt+Y</source>
        <translation>Alt+Y</translation>
    </message>
    <message>
        <source>Quick summary</source>
        <translation>Snel overzicht</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Golfvorm</translation>
    </message>
    <message>
        <source>Graphical Summary</source>
        <translation>Grafisch overzicht</translation>
    </message>
    <message>
        <source>Not enough data.</source>
        <translation>Onvoldoende gegevens.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvMeasurementsPreviewReport50160</name>
    <message>
        <source>Values of limits not specified in the regulation have been adopted from the regulation for medium voltages.</source>
        <translation>Grenswaarden die niet in de regeling zijn gespecificeerd, zijn overgenomen uit de regeling voor middenspanning.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvMeasurementsPreviewReportUser</name>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Het rapport kon niet worden opgeslagen als %1.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvPhasor</name>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>NOT_AVAILABLE</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>CANNOT_DETERMINE</source>
        <translation>Niet te bepalen</translation>
    </message>
    <message>
        <source>CORRECT</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>INCORRECT</source>
        <translation>Onjuist</translation>
    </message>
    <message>
        <source>CURRENT_RMS</source>
        <translation>I&lt;sub&gt;RMS&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>VOLTAGE_PHI</source>
        <translation>&amp;phi;&lt;sub&gt;U&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>VOLTAGE_RMS</source>
        <translation>U&lt;sub&gt;RMS&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>CURRENT_SUM</source>
        <translation>ΣI</translation>
    </message>
    <message>
        <source>CURRENT_PHI</source>
        <translation>&amp;phi;&lt;sub&gt;I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>FREQUENCY</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Probes setup</source>
        <translation>Instelling sondes</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvPoint</name>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Current transducers</source>
        <translation>Stroomopnemers</translation>
    </message>
    <message>
        <source>Voltage transducers</source>
        <translation>Spanningsopnemers</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source> max = </source>
        <translation> max = </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvPointAdditional</name>
    <message>
        <source>Waveforms</source>
        <translation>Golfvormen</translation>
    </message>
    <message>
        <source>RMS 1/2</source>
        <translation>RMS 1/2</translation>
    </message>
    <message>
        <source>Recording time:</source>
        <translation>Registratieduur:</translation>
    </message>
    <message>
        <source>Pretrigger time:</source>
        <translation>Pretriggertijd:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Log external temperature</source>
        <translation>Externe temperatuur registreren</translation>
    </message>
    <message>
        <source>Control signals</source>
        <translation>Stuursignalen</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvR57DataRetrieval</name>
    <message>
        <source>List</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>Gegevens lezen</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvR57DataRetrievalScreen</name>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>Gegevens lezen</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvStandardHarmonics</name>
    <message>
        <source>I[%]</source>
        <translation>I[%]</translation>
    </message>
    <message>
        <source>U[%]</source>
        <translation>U[%]</translation>
    </message>
    <message>
        <source>THD</source>
        <translation>THD</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvStandardInterharmonics</name>
    <message>
        <source>U[%]</source>
        <translation>U[%]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvTimelineSelector</name>
    <message>
        <source>The recording could not be saved as %1.</source>
        <translation>De registratie kon niet worden opgeslagen als %1.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasAdditional</name>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Heater</source>
        <translation>Verwarming</translation>
    </message>
    <message>
        <source>Heater enabled</source>
        <translation>Verwarming ingeschakeld</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasClamps</name>
    <message>
        <source>Probes setup</source>
        <translation>Instelling sondes</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Omgekeerd</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>(Auto)</source>
        <translation>(Auto)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>(from settings)</source>
        <translation>(uit instellingen)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasSerial</name>
    <message>
        <source>Parity:</source>
        <translation>Pariteit:</translation>
    </message>
    <message>
        <source>Baudrates:</source>
        <translation>Baudrates:</translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation>Flowcontrol:</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>Stopbits:</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Oneven</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasTimeSecurity</name>
    <message>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <source>%1%2:%3</source>
        <translation>%1%2:%3</translation>
    </message>
    <message>
        <source>GPS Signal</source>
        <translation>GPS-signaal</translation>
    </message>
    <message>
        <source>NO SIGNAL</source>
        <translation>GEEN SIGNAAL</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>Date and time in analyzer:</source>
        <translation>Datum en tijd in analyser:</translation>
    </message>
    <message>
        <source>Time zone in analyzer:</source>
        <translation>Tijdzone in analyser:</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>DST</translation>
    </message>
    <message>
        <source>Date and time in PC:</source>
        <translation>Datum en tijd op pc:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Security settings</source>
        <translation>Beveiligingsinstellingen</translation>
    </message>
    <message>
        <source>Keyboard lock</source>
        <translation>Toetsvergrendeling</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Anti-theft function</source>
        <translation>Antidiefstalfunctie</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Slaapmodus</translation>
    </message>
    <message>
        <source>Edit keyboard lock</source>
        <translation>Toetsvergrendeling bewerken</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invoeren</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Keyboard code mismatch</source>
        <translation>Toetscodes komen niet overeen</translation>
    </message>
    <message>
        <source>Invalid keyboard code</source>
        <translation>Ongeldige toetscode</translation>
    </message>
    <message>
        <source>YES (%1%2%3)</source>
        <translation>JA (%1%2%3)</translation>
    </message>
    <message>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasWireless</name>
    <message>
        <source>Wireless modules</source>
        <translation>Draadloze modules</translation>
    </message>
    <message>
        <source>SMS Alerts</source>
        <translation>Sms-meldingen</translation>
    </message>
    <message>
        <source>XR-9 Communication enabled</source>
        <translation>XR-9-communicatie ingeschakeld</translation>
    </message>
    <message>
        <source>GSM Communication enabled</source>
        <translation>GSM-communicatie ingeschakeld</translation>
    </message>
    <message>
        <source>WiFi Communication enabled</source>
        <translation>WiFi-communicatie ingeschakeld</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwwHarmonics</name>
    <message>
        <source>Voltage, current</source>
        <translation>Spanning, stroom</translation>
    </message>
    <message>
        <source>Harmonics power</source>
        <translation>Vermogen harmonischen</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meting</translation>
    </message>
    <message>
        <source>THD and harmonics
values relative to</source>
        <translation>THD en harmonische
waarden ten opzichte van</translation>
    </message>
    <message>
        <source>Fundamental</source>
        <translation>Grondharmonische</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Harmonics values unit</source>
        <translation>Eenheid harmonische waarden</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>[V], [A]</source>
        <translation>[V], [A]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwwInterharmonics</name>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>TID and interharmonics
values relative to</source>
        <translation>TID en interharmonische
waarden ten opzichte van</translation>
    </message>
    <message>
        <source>Fundamental</source>
        <translation>Grondharmonische</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Interharmonics values unit</source>
        <translation>Eenheid interharmonische waarden</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>[V], [A]</source>
        <translation>[V], [A]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15Ics</name>
    <message>
        <source>Voltages</source>
        <translation>Spanningen</translation>
    </message>
    <message>
        <source>Voltages and currents</source>
        <translation>Spanningen en stromen</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Vermogens</translation>
    </message>
    <message>
        <source>Powers and harmonics</source>
        <translation>Vermogens en harmonischen</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15IegProgress</name>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Generating</source>
        <translation>Genereren</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verwerken</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formatteren</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Listing recordings</source>
        <translation>Registraties weergeven</translation>
    </message>
    <message>
        <source>TDD calculation</source>
        <translation>TDD-berekening</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15Imd</name>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>XR-9</source>
        <translation>XR-9</translation>
    </message>
    <message>
        <source>serial port</source>
        <translation>seriële poort</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>SD card</source>
        <translation>SD-kaart</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>onbepaald</translation>
    </message>
    <message>
        <source>error</source>
        <translation>fout</translation>
    </message>
    <message>
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15IwiReport</name>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Het rapport kon niet worden opgeslagen als %1.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Werkbalk</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15IwvHarmonicsInterharmonics</name>
    <message>
        <source>Log events</source>
        <translation>Gebeurtenissen registreren</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>THD calculated from</source>
        <translation>THD berekend uit</translation>
    </message>
    <message>
        <source>Current TDD</source>
        <translation>TDD stroom</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>50 harmonics</source>
        <translation>50 harmonischen</translation>
    </message>
    <message>
        <source>40 harmonics</source>
        <translation>40 harmonischen</translation>
    </message>
    <message>
        <source>Max [%]</source>
        <translation>Max. [%]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15IwvLivemode</name>
    <message>
        <source>Voltage</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Stroom</translation>
    </message>
    <message>
        <source>Set scale according to nominal</source>
        <translation>Schaal instellen volgens nominale waarde</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>Set scale automatically</source>
        <translation>Schaal automatisch instellen</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Set scale according to probes range</source>
        <translation>Schaal instellen volgens bereik sondes</translation>
    </message>
    <message>
        <source>Alt+Shift+N</source>
        <translation>Alt+Shift+N</translation>
    </message>
    <message>
        <source>Alt+Shift+A</source>
        <translation>Alt+Shift+A</translation>
    </message>
</context>
<context>
    <name>Vtl15CdaAbout</name>
    <message>
        <source>Copyright © Vantrel</source>
        <translation>Copyright © Vantrel</translation>
    </message>
    <message>
        <source>WEBSITE</source>
        <translation>WEBSITE</translation>
    </message>
    <message>
        <source>EMAIL</source>
        <translation>E-MAIL</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@TARVOS@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@TARVOS@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@STREET@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@STREET@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@CODE@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@CODE@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@PHONE@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@PHONE@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@COUNTRY@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@COUNTRY@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@FAX@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@FAX@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Vtl15CdaSelectedEvents</name>
    <message>
        <source>Selected events</source>
        <translation>Geselecteerde gebeurtenissen</translation>
    </message>
</context>
<context>
    <name>Vtl15CdeEraseData</name>
    <message>
        <source>Remove data</source>
        <translation>Gegevens verwijderen</translation>
    </message>
    <message>
        <source>Format card</source>
        <translation>Kaart formatteren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Configuration No.</source>
        <translation>Configuratie nr.</translation>
    </message>
    <message>
        <source>Memory space utilization</source>
        <translation>Gebruik geheugenruimte</translation>
    </message>
    <message>
        <source>Data size</source>
        <translation>Gegevensgrootte</translation>
    </message>
    <message>
        <source>Data removal</source>
        <translation>Gegevens verwijderen</translation>
    </message>
    <message>
        <source>Card formatting</source>
        <translation>Kaart formatteren</translation>
    </message>
    <message>
        <source>Card formatting in progress. Please wait.</source>
        <translation>De kaart wordt geformatteerd. Even geduld.</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysis</name>
    <message>
        <source>Graph colors</source>
        <translation>Grafiekkleuren</translation>
    </message>
    <message>
        <source>General colors</source>
        <translation>Algemene kleuren</translation>
    </message>
    <message>
        <source>Measurements colors</source>
        <translation>Kleuren metingen</translation>
    </message>
    <message>
        <source>Events colors</source>
        <translation>Kleuren gebeurtenissen</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Lijndikte</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>Crestfactor spanning</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Stroom</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>Crestfactor stroom</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>Werkzaam vermogen</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Blindvermogen</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>Schijnbaar vermogen</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Vervormingsvermogen</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Arbeidsfactor</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Active energy</source>
        <translation>Werkzame energie</translation>
    </message>
    <message>
        <source>Reactive energy</source>
        <translation>Blindenergie</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>Schijnbare energie</translation>
    </message>
    <message>
        <source>Voltage harmonics</source>
        <translation>Spanningsharmonischen</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>Stroomharmonischen</translation>
    </message>
    <message>
        <source>Phase angles between voltage and current harmonics</source>
        <translation>Fasehoeken tussen spannings- en stroomharmonischen</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Werkzaam vermogen harmonischen</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Blindvermogen harmonischen</translation>
    </message>
    <message>
        <source>Voltage DC component</source>
        <translation>DC-component spanning</translation>
    </message>
    <message>
        <source>Current DC component</source>
        <translation>DC-component stroom</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K-factor</translation>
    </message>
    <message>
        <source>Voltage unbalance and symetrical components</source>
        <translation>Spanningsasymmetrie en symmetrische componenten</translation>
    </message>
    <message>
        <source>Current unbalance and symetrucal components</source>
        <translation>Stroomasymmetrie en symmetrische componenten</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>Kortetermijnflickerintensiteit Pst</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>Langetermijnflickerintensiteit Plt</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Color settings</source>
        <translation>Kleurinstellingen</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisEvents</name>
    <message>
        <source>Swells</source>
        <translation>Verhogingen</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Dips</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Onderbrekingen</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>Crestfactor spanning</translation>
    </message>
    <message>
        <source>Voltage unbalance</source>
        <translation>Spanningsasymmetrie</translation>
    </message>
    <message>
        <source>Pst</source>
        <translation>Pst</translation>
    </message>
    <message>
        <source>Plt</source>
        <translation>Plt</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Stroom</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>Crestfactor stroom</translation>
    </message>
    <message>
        <source>Current unbalance</source>
        <translation>Stroomasymmetrie</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K-factor</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Arbeidsfactor</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>Werkzaam vermogen</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Blindvermogen</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>Schijnbaar vermogen</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Vervormingsvermogen</translation>
    </message>
    <message>
        <source>Active energy</source>
        <translation>Werkzame energie</translation>
    </message>
    <message>
        <source>Reactive energy</source>
        <translation>Blindenergie</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>Schijnbare energie</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>Voltage harmonics</source>
        <translation>Spanningsharmonischen</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>Stroomharmonischen</translation>
    </message>
    <message>
        <source>Rapid voltage changes</source>
        <translation>Snelle spanningsveranderingen</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisGeneral</name>
    <message>
        <source>Measurements</source>
        <translation>Metingen</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message>
        <source>Waveforms</source>
        <translation>Golfvormen</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisMeasurements</name>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Kleur selecteren</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisPlot</name>
    <message>
        <source>Voltage</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>Crestfactor spanning</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Stroom</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>Crestfactor stroom</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>Werkzaam vermogen</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Blindvermogen</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>Schijnbaar vermogen</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Vervormingsvermogen</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Arbeidsfactor</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Active energy</source>
        <translation>Werkzame energie</translation>
    </message>
    <message>
        <source>Reactive energy</source>
        <translation>Blindenergie</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>Schijnbare energie</translation>
    </message>
    <message>
        <source>Voltage harmonics</source>
        <translation>Spanningsharmonischen</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>Stroomharmonischen</translation>
    </message>
    <message>
        <source>Phase angles between voltage and current harmonics</source>
        <translation>Fasehoeken tussen spannings- en stroomharmonischen</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Werkzaam vermogen harmonischen</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Blindvermogen harmonischen</translation>
    </message>
    <message>
        <source>Voltage DC component</source>
        <translation>DC-component spanning</translation>
    </message>
    <message>
        <source>Current DC component</source>
        <translation>DC-component stroom</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K-factor</translation>
    </message>
    <message>
        <source>Voltage unbalance and symetrical components</source>
        <translation>Spanningsasymmetrie en symmetrische componenten</translation>
    </message>
    <message>
        <source>Current unbalance and symetrical components</source>
        <translation>Stroomasymmetrie en symmetrische componenten</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>Kortetermijnflickerintensiteit Pst</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>Langetermijnflickerintensiteit Plt</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculator</name>
    <message>
        <source>Currency symbol</source>
        <translation>Valutasymbool</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kort</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculatorAnnual</name>
    <message>
        <source>Annual rates</source>
        <translation>Jaartarieven</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculatorMultiZone</name>
    <message>
        <source>Settings Conflicts</source>
        <translation>Conflicten in instellingen</translation>
    </message>
    <message>
        <source>Multi-zone rate</source>
        <translation>Meervoudig tarief</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculatorSingleZone</name>
    <message>
        <source>Single-zone rate</source>
        <translation>Enkelvoudig tarief</translation>
    </message>
    <message>
        <source>Tariff name</source>
        <translation>Tariefnaam</translation>
    </message>
    <message>
        <source>Billing zones</source>
        <translation>Tariefzones</translation>
    </message>
    <message>
        <source>Mon-Sun 01.01-31.12</source>
        <translation>ma-zo 01.01-31.12</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfHarmonics</name>
    <message>
        <source>Voltage</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Stroom</translation>
    </message>
    <message>
        <source>cos(φ)&lt;sub&gt;U, I&lt;/sub&gt;</source>
        <translation>cos(φ)&lt;sub&gt;U, I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U, I&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U, I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;I&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K-factor</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Werkzaam vermogen harmonischen</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Blindvermogen harmonischen</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Zichtbaarheid</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activiteit</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfInterharmonics</name>
    <message>
        <source>Voltage</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Stroom</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Zichtbaarheid</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activiteit</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfLiveMode</name>
    <message>
        <source>Waveforms</source>
        <translation>Golfvormen</translation>
    </message>
    <message>
        <source>Time plots</source>
        <translation>Tijdgrafieken</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Metingen</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Fasor</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmonischen</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Interharmonischen</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>Live-modus</translation>
    </message>
    <message>
        <source>Live mode settings</source>
        <translation>Instellingen live-modus</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfMeasurements</name>
    <message>
        <source>Visible</source>
        <translation>Zichtbaar</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Stroom</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Vermogen</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Factoren</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>Asymmetrie</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Metingen</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Zichtbaarheid</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfNormDefault</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Default standard selection</source>
        <translation>Selectie standaardnorm</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfPhasor</name>
    <message>
        <source>L1, L2, L3</source>
        <translation>L1, L2, L3</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Stroom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Phasors</source>
        <translation>Fasoren</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Zichtbaarheid</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfSettings</name>
    <message>
        <source>Recording default settings</source>
        <translation>Standaardinstellingen registratie</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfSettingsAnalyzer</name>
    <message>
        <source>Analyzer type</source>
        <translation>Type analyser</translation>
    </message>
    <message>
        <source>From file</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>Bestandspad</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfTimeplot</name>
    <message>
        <source>Timeplot</source>
        <translation>Tijdgrafiek</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Stroom</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Zichtbaarheid</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfWaveforms</name>
    <message>
        <source>Waveforms</source>
        <translation>Golfvormen</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Zichtbaarheid</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Stroom</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
</context>
<context>
    <name>Vtl15CeoSingleEventFormater</name>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>&gt; 100 years</source>
        <translation>&gt; 100 jaar</translation>
    </message>
    <message>
        <source>%1y </source>
        <translation>%1j </translation>
    </message>
    <message>
        <source>%1M </source>
        <translation>%1M </translation>
    </message>
</context>
<context>
    <name>Vtl15CetfTariffFormater</name>
    <message>
        <source>Monday</source>
        <translation>maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>zaterdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>zondag</translation>
    </message>
    <message>
        <source>Morning peak tariff</source>
        <translation>Ochtendpiektarief</translation>
    </message>
    <message>
        <source>Evening peak tariff</source>
        <translation>Avondpiektarief</translation>
    </message>
    <message>
        <source>Off-peak/night tariff</source>
        <translation>Dal-/nachttarief</translation>
    </message>
    <message>
        <source>Hour rate</source>
        <translation>Uurtarief</translation>
    </message>
    <message>
        <source>January</source>
        <translation>januari</translation>
    </message>
    <message>
        <source>February</source>
        <translation>februari</translation>
    </message>
    <message>
        <source>March</source>
        <translation>maart</translation>
    </message>
    <message>
        <source>April</source>
        <translation>april</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mei</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>augustus</translation>
    </message>
    <message>
        <source>September</source>
        <translation>september</translation>
    </message>
    <message>
        <source>October</source>
        <translation>oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>november</translation>
    </message>
    <message>
        <source>December</source>
        <translation>december</translation>
    </message>
</context>
<context>
    <name>Vtl15CetfTariffsCurrencyFormater</name>
    <message>
        <source>thous.</source>
        <translation>dzd.</translation>
    </message>
    <message>
        <source>mln</source>
        <translation>mln</translation>
    </message>
    <message>
        <source>bl</source>
        <translation>mld</translation>
    </message>
    <message>
        <source>Cost %1</source>
        <translation>Kosten %1</translation>
    </message>
</context>
<context>
    <name>Vtl15CmgrVerticalCommonRange</name>
    <message>
        <source>All %1</source>
        <translation>Alle %1</translation>
    </message>
</context>
<context>
    <name>Vtl15CmxnDefaultModel</name>
    <message>
        <source>Set
as default</source>
        <translation>Als standaard
instellen</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regio</translation>
    </message>
    <message>
        <source>Restore
default
values</source>
        <translation>Standaard-
waarden
herstellen</translation>
    </message>
    <message>
        <source>Name of standard</source>
        <translation>Naam van de norm</translation>
    </message>
    <message>
        <source>RESTORE</source>
        <translation>Herstellen</translation>
    </message>
</context>
<context>
    <name>Vtl15CplStatusData</name>
    <message>
        <source>Unknown state</source>
        <translation>Onbekende status</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Registratie gestopt</translation>
    </message>
    <message>
        <source>Logging in progress</source>
        <translation>Registratie bezig</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatteren</translation>
    </message>
    <message>
        <source>No memory card</source>
        <translation>Geen geheugenkaart</translation>
    </message>
    <message>
        <source>Memory card failure</source>
        <translation>Storing geheugenkaart</translation>
    </message>
    <message>
        <source>Waiting for PIN</source>
        <translation>Wacht op PIN</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Update bezig</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>Vtl15CpsEventUnitChoice</name>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>% Un</source>
        <translation>% Un</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>% fn</source>
        <translation>% fn</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <source>MW</source>
        <translation>MW</translation>
    </message>
    <message>
        <source>var</source>
        <translation>var</translation>
    </message>
    <message>
        <source>kvar</source>
        <translation>kvar</translation>
    </message>
    <message>
        <source>Mvar</source>
        <translation>Mvar</translation>
    </message>
    <message>
        <source>VA</source>
        <translation>VA</translation>
    </message>
    <message>
        <source>kVA</source>
        <translation>kVA</translation>
    </message>
    <message>
        <source>MVA</source>
        <translation>MVA</translation>
    </message>
    <message>
        <source>Wh</source>
        <translation>Wh</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>kWh</translation>
    </message>
    <message>
        <source>MWh</source>
        <translation>MWh</translation>
    </message>
    <message>
        <source>GWh</source>
        <translation>GWh</translation>
    </message>
    <message>
        <source>TWh</source>
        <translation>TWh</translation>
    </message>
    <message>
        <source>varh</source>
        <translation>varh</translation>
    </message>
    <message>
        <source>kvarh</source>
        <translation>kvarh</translation>
    </message>
    <message>
        <source>Mvarh</source>
        <translation>Mvarh</translation>
    </message>
    <message>
        <source>Gvarh</source>
        <translation>Gvarh</translation>
    </message>
    <message>
        <source>Tvarh</source>
        <translation>Tvarh</translation>
    </message>
    <message>
        <source>VAh</source>
        <translation>VAh</translation>
    </message>
    <message>
        <source>kVAh</source>
        <translation>kVAh</translation>
    </message>
    <message>
        <source>MVAh</source>
        <translation>MVAh</translation>
    </message>
    <message>
        <source>GVAh</source>
        <translation>GVAh</translation>
    </message>
    <message>
        <source>TVAh</source>
        <translation>TVAh</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgAnalysisGeneralTab</name>
    <message>
        <source>Event info</source>
        <translation>Gebeurtenisinfo</translation>
    </message>
    <message>
        <source>Set as marker in events</source>
        <translation>Als marker in gebeurtenissen instellen</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgArrow</name>
    <message>
        <source>Select event or waveform</source>
        <translation>Selecteer gebeurtenis of golfvorm</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgBook</name>
    <message>
        <source>No data to view</source>
        <translation>Geen gegevens om te tonen</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgControlSignals</name>
    <message>
        <source>Control signals</source>
        <translation>Stuursignalen</translation>
    </message>
    <message>
        <source>Recording time:</source>
        <translation>Registratieduur:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgControlSignalsBox</name>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Gebeurtenissen registreren</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Drempel</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgCurveEditorBar</name>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>Reset plot</source>
        <translation>Grafiek resetten</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDataRetrievalScreenTableModel</name>
    <message>
        <source>Selected events</source>
        <translation>Geselecteerde gebeurtenissen</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDataRetrievalTableModel</name>
    <message>
        <source>Selected events</source>
        <translation>Geselecteerde gebeurtenissen</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDateTimeInterval</name>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Spanne</translation>
    </message>
    <message>
        <source>Estimated memory usage</source>
        <translation>Geschat geheugengebruik</translation>
    </message>
    <message>
        <source>Total time span</source>
        <translation>Totale tijdspanne</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDayAndMonthFromTo</name>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgEventsPreviewPage</name>
    <message>
        <source>Show polyphase events</source>
        <translation>Meerfasige gebeurtenissen tonen</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgEventsPreviewToolbox</name>
    <message>
        <source>Reports and plots</source>
        <translation>Rapporten en grafieken</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporten</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafieken</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>Openen in nieuw venster</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgHistorySelector</name>
    <message>
        <source>Analysis results</source>
        <translation>Analyseresultaten</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Alt+G</source>
        <translation>Alt+G</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Metingen</translation>
    </message>
    <message>
        <source>Alt+M</source>
        <translation>Alt+M</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgOneMonthBillingZone</name>
    <message>
        <source>Mon-Sun</source>
        <translation>ma-zo</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTariffCalculatorTable</name>
    <message>
        <source>Tariff calculator</source>
        <translation>Tariefcalculator</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Consumption in session</source>
        <translation>Verbruik in sessie</translation>
    </message>
    <message>
        <source>Cost in session</source>
        <translation>Kosten in sessie</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTariffEditWithName</name>
    <message>
        <source>Tariff name</source>
        <translation>Tariefnaam</translation>
    </message>
    <message>
        <source>Number of billing zones</source>
        <translation>Aantal tariefzones</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTimeFromTo</name>
    <message>
        <source>Morning peak</source>
        <translation>Ochtendpiek</translation>
    </message>
    <message>
        <source>Evening peak</source>
        <translation>Avondpiek</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTimelineSelectorDate</name>
    <message>
        <source>#text#</source>
        <translation>#text#</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTimelineSelectorMenu</name>
    <message>
        <source>Configuration No. 1</source>
        <translation>Configuratie nr. 1</translation>
    </message>
    <message>
        <source>Configuration No. 2</source>
        <translation>Configuratie nr. 2</translation>
    </message>
    <message>
        <source>Configuration No. 3</source>
        <translation>Configuratie nr. 3</translation>
    </message>
    <message>
        <source>Configuration No. 4</source>
        <translation>Configuratie nr. 4</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuratie</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTransientsCharts</name>
    <message>
        <source>Recording time:</source>
        <translation>Registratieduur:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Pretrigger time:</source>
        <translation>Pretriggertijd:</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTransientsVoltage</name>
    <message>
        <source>Transients</source>
        <translation>Transiënten</translation>
    </message>
    <message>
        <source>Log events (transients)</source>
        <translation>Gebeurtenissen registreren (transiënten)</translation>
    </message>
    <message>
        <source>Sampling frequency</source>
        <translation>Bemonsteringsfrequentie</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Threshold (V&lt;sub&gt;p-p&lt;/sub&gt;)</source>
        <translation>Drempel (V&lt;sub&gt;p-p&lt;/sub&gt;)</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Log waveforms and transient charts</source>
        <translation>Golfvormen en transiëntgrafieken registreren</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgWireSelector</name>
    <message>
        <source>Alt+1</source>
        <translation>Alt+1</translation>
    </message>
    <message>
        <source>Alt+2</source>
        <translation>Alt+2</translation>
    </message>
    <message>
        <source>Alt+3</source>
        <translation>Alt+3</translation>
    </message>
    <message>
        <source>Alt+4</source>
        <translation>Alt+4</translation>
    </message>
    <message>
        <source>Phase selection</source>
        <translation>Faseselectie</translation>
    </message>
</context>
<context>
    <name>Vtl15CwiPlot</name>
    <message>
        <source>Set mark</source>
        <translation>Markeren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Export to csv</source>
        <translation>Exporteren naar CSV</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>The plotted lines have different numbers of samples: nothing was exported.</source>
        <translation>De getekende lijnen hebben verschillende aantallen samples: er is niets geëxporteerd.</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>Het CSV-bestand kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Werkbalk</translation>
    </message>
</context>
<context>
    <name>Vtl15CwiStatus</name>
    <message>
        <source>Control</source>
        <translation>Bediening</translation>
    </message>
    <message>
        <source>Analyzer info</source>
        <translation>Analyserinfo</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>Type analyser</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Location
coordinates</source>
        <translation>Locatie-
coördinaten</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Charging state</source>
        <translation>Laadstatus</translation>
    </message>
    <message>
        <source>Power source</source>
        <translation>Voedingsbron</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Softwareversie</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Hardwareversie</translation>
    </message>
    <message>
        <source>Recording info</source>
        <translation>Registratie-info</translation>
    </message>
    <message>
        <source>Analyzer status</source>
        <translation>Status analyser</translation>
    </message>
    <message>
        <source>Configuration 
number</source>
        <translation>Configuratie-
nummer</translation>
    </message>
    <message>
        <source>Memory available for
Configuration No.</source>
        <translation>Geheugen beschikbaar voor
configuratie nr.</translation>
    </message>
    <message>
        <source>Estimated
recording time</source>
        <translation>Geschatte
registratieduur</translation>
    </message>
    <message>
        <source>Detected events</source>
        <translation>Gedetecteerde gebeurtenissen</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DUUR</translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation>Huidige configuratie</translation>
    </message>
    <message>
        <source>Recording control</source>
        <translation>Registratiebesturing</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>Vtl15CwsMain</name>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugees</translation>
    </message>
    <message>
        <source>Portuguese / Brazil</source>
        <translation>Portugees / Brazilië</translation>
    </message>
    <message>
        <source>Startup window</source>
        <translation>Startvenster</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Schermafbeelding</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Verbreken</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>Live-modus</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Registratie-instellingen</translation>
    </message>
    <message>
        <source>Analyzer settings</source>
        <translation>Analyserinstellingen</translation>
    </message>
    <message>
        <source>Data removal</source>
        <translation>Gegevens verwijderen</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Bediening</translation>
    </message>
    <message>
        <source>Program settings</source>
        <translation>Programma-instellingen</translation>
    </message>
    <message>
        <source>Analyzer database</source>
        <translation>Analyserdatabase</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>On-line update</source>
        <translation>Online-update</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Alles sluiten</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Naast elkaar</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Trapsgewijs</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Analyzer</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Venster</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkbalk</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvAnalysis</name>
    <message>
        <source>The file could not be created there.</source>
        <translation>Het bestand kon daar niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>The analysis archive could not be read.</source>
        <translation>Het analysearchief kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>Het bestand kon niet volledig worden geschreven.</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvAnalyzerType</name>
    <message>
        <source>Analyzer type</source>
        <translation>Type analyser</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvControlSignalsBoxes</name>
    <message>
        <source>Control Signal UR1</source>
        <translation>Stuursignaal UR1</translation>
    </message>
    <message>
        <source>Control Signal UR2</source>
        <translation>Stuursignaal UR2</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvCurrent</name>
    <message>
        <source>Phase current</source>
        <translation>Fasestroom</translation>
    </message>
    <message>
        <source>Crest factor</source>
        <translation>Crestfactor</translation>
    </message>
    <message>
        <source>Unbalance and symmetrical components </source>
        <translation>Asymmetrie en symmetrische componenten </translation>
    </message>
    <message>
        <source>Phase current DC</source>
        <translation>Fasestroom DC</translation>
    </message>
    <message>
        <source>Log waveforms after each averaging period</source>
        <translation>Golfvormen na elke middelingsperiode registreren</translation>
    </message>
    <message>
        <source>Min/Max calculation period:</source>
        <translation>Berekeningsperiode min./max.:</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Gebeurtenissen registreren</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Log waveforms and RMS 1/2</source>
        <translation>Golfvormen en RMS 1/2 registreren</translation>
    </message>
    <message>
        <source>Log waveforms</source>
        <translation>Golfvormen registreren</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvEventsPreview</name>
    <message>
        <source>Show data</source>
        <translation>Gegevens tonen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punt</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Marker</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvHarmonicsAdditional</name>
    <message>
        <source>K-factor</source>
        <translation>K-factor</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Gebeurtenissen registreren</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Phase angles between voltage and current harmonics</source>
        <translation>Fasehoeken tussen spannings- en stroomharmonischen</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Werkzaam vermogen harmonischen</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Blindvermogen harmonischen</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvImportDatabaseData</name>
    <message>
        <source>Importing data</source>
        <translation>Gegevens importeren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvMeasurementsPreview</name>
    <message>
        <source>kilo</source>
        <translation>kilo</translation>
    </message>
    <message>
        <source>mega</source>
        <translation>mega</translation>
    </message>
    <message>
        <source>giga</source>
        <translation>giga</translation>
    </message>
    <message>
        <source>Reports and plots</source>
        <translation>Rapporten en grafieken</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporten</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafieken</translation>
    </message>
    <message>
        <source>Open in a new window</source>
        <translation>Openen in een nieuw venster</translation>
    </message>
    <message>
        <source>Show data</source>
        <translation>Gegevens tonen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Alles uitvouwen</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Alles samenvouwen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Norm</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Show values</source>
        <translation>Waarden tonen</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Gem.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Inst</source>
        <translation>Mom.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Show harmonics</source>
        <translation>Harmonischen tonen</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absoluut</translation>
    </message>
    <message>
        <source>Relative to h01</source>
        <translation>Ten opzichte van h01</translation>
    </message>
    <message>
        <source>Relative to RMS</source>
        <translation>Ten opzichte van RMS</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Voorvoegsel</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Vermogen</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>IL for TDD %1</source>
        <translation>IL voor TDD %1</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvPoint</name>
    <message>
        <source>Voltage transducers</source>
        <translation>Spanningsopnemers</translation>
    </message>
    <message>
        <source>Current transducers</source>
        <translation>Stroomopnemers</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Configuration name</source>
        <translation>Configuratienaam</translation>
    </message>
    <message>
        <source>Events detection hysteresis</source>
        <translation>Hysterese gebeurtenisdetectie</translation>
    </message>
    <message>
        <source>Mains system</source>
        <translation>Netsysteem</translation>
    </message>
    <message>
        <source>Mains nominal values</source>
        <translation>Nominale netwaarden</translation>
    </message>
    <message>
        <source>Voltage Un</source>
        <translation>Spanning Un</translation>
    </message>
    <message>
        <source>Frequency fn</source>
        <translation>Frequentie fn</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Triggering and averaging</source>
        <translation>Triggering en middeling</translation>
    </message>
    <message>
        <source>Averaging period:</source>
        <translation>Middelingsperiode:</translation>
    </message>
    <message>
        <source>Triggering:</source>
        <translation>Triggering:</translation>
    </message>
    <message>
        <source>Scheduled logging</source>
        <translation>Geplande registratie</translation>
    </message>
    <message>
        <source>Additional measurements</source>
        <translation>Aanvullende metingen</translation>
    </message>
    <message>
        <source>N-conductor current</source>
        <translation>Stroom N-geleider</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Gemeten</translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation>Berekend</translation>
    </message>
    <message>
        <source>N-PE voltage</source>
        <translation>Spanning N-PE</translation>
    </message>
    <message>
        <source>Probes type</source>
        <translation>Type sondes</translation>
    </message>
    <message>
        <source>max = </source>
        <translation>max = </translation>
    </message>
    <message>
        <source>Current limit</source>
        <translation>Stroomgrens</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvPowerCoefficients</name>
    <message>
        <source>Power factor</source>
        <translation>Arbeidsfactor</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Gebeurtenissen registreren</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max tan(φ) L+</source>
        <translation>Max. tan(φ) L+</translation>
    </message>
    <message>
        <source>Min tan(φ) L+</source>
        <translation>Min. tan(φ) L+</translation>
    </message>
    <message>
        <source>Max tan(φ) C- </source>
        <translation>Max. tan(φ) C- </translation>
    </message>
    <message>
        <source>Min tan(φ) C- </source>
        <translation>Min. tan(φ) C- </translation>
    </message>
    <message>
        <source>Max tan(φ) L-  </source>
        <translation>Max. tan(φ) L-  </translation>
    </message>
    <message>
        <source>Min tan(φ) L-  </source>
        <translation>Min. tan(φ) L-  </translation>
    </message>
    <message>
        <source>Max tan(φ) C+</source>
        <translation>Max. tan(φ) C+</translation>
    </message>
    <message>
        <source>Min tan(φ) C+</source>
        <translation>Min. tan(φ) C+</translation>
    </message>
    <message>
        <source>tan(φ) (4-quadrant)</source>
        <translation>tan(φ) (4 kwadranten)</translation>
    </message>
    <message>
        <source>Max tan(φ)</source>
        <translation>Max. tan(φ)</translation>
    </message>
    <message>
        <source>Min tan(φ)</source>
        <translation>Min. tan(φ)</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvPowerEnergy</name>
    <message>
        <source>Active energy Ep</source>
        <translation>Werkzame energie Ep</translation>
    </message>
    <message>
        <source>Reactive energy Eq (4-quadrant)</source>
        <translation>Blindenergie Eq (4 kwadranten)</translation>
    </message>
    <message>
        <source>Apparent energy Es</source>
        <translation>Schijnbare energie Es</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registreren</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Gebeurtenissen registreren</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>(qI)   Max EQL+</source>
        <translation>(qI)   Max. EQL+</translation>
    </message>
    <message>
        <source>(qII)  Max EQC-</source>
        <translation>(qII)  Max. EQC-</translation>
    </message>
    <message>
        <source>(qIII) Max EQL-</source>
        <translation>(qIII) Max. EQL-</translation>
    </message>
    <message>
        <source>(qIV) Max EQC+</source>
        <translation>(qIV) Max. EQC+</translation>
    </message>
    <message>
        <source>Reactive energy Eq</source>
        <translation>Blindenergie Eq</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvPowerPower</name>
    <message>
        <source>Reactive power calculation method</source>
        <translation>Berekeningsmethode blindvermogen</translation>
    </message>
    <message>
        <source>IEEE 1459</source>
        <translation>IEEE 1459</translation>
    </message>
    <message>
        <source>Budeanu</source>
        <translation>Budeanu</translation>
    </message>
    <message>
        <source>Active power P</source>
        <translation>Werkzaam vermogen P</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Blindvermogen</translation>
    </message>
    <message>
        <source>Apparent power S</source>
        <translation>Schijnbaar vermogen S</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Vervormingsvermogen</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Gebeurtenissen registreren</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Reactive power Q_B</source>
        <translation>Blindvermogen Q_B</translation>
    </message>
    <message>
        <source>Distortion power D</source>
        <translation>Vervormingsvermogen D</translation>
    </message>
    <message>
        <source>Reactive power Q_1</source>
        <translation>Blindvermogen Q_1</translation>
    </message>
    <message>
        <source>Distortion power S_N</source>
        <translation>Vervormingsvermogen S_N</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvSettingsPreview</name>
    <message>
        <source>Settings []</source>
        <translation>Instellingen []</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardAdditional</name>
    <message>
        <source>Control Signals</source>
        <translation>Stuursignalen</translation>
    </message>
    <message>
        <source>Time interval</source>
        <translation>Tijdsinterval</translation>
    </message>
    <message>
        <source>% of measurements</source>
        <translation>% van de metingen</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signaal</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Drempel</translation>
    </message>
    <message>
        <source>[kHz]</source>
        <translation>[kHz]</translation>
    </message>
    <message>
        <source>[% Un]</source>
        <translation>[% Un]</translation>
    </message>
    <message>
        <source>0.1</source>
        <translation>0,1</translation>
    </message>
    <message>
        <source>0.5</source>
        <translation>0,5</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>tan(φ) coefficient</source>
        <translation>Coëfficiënt tan(φ)</translation>
    </message>
    <message>
        <source>Coefficient tan(φ) less than</source>
        <translation>Coëfficiënt tan(φ) kleiner dan</translation>
    </message>
    <message>
        <source>*Note, threshold set on 0.00 value means no evaluation.</source>
        <translation>*Let op: een drempel ingesteld op 0,00 betekent geen beoordeling.</translation>
    </message>
    <message>
        <source>15-minutes tan(φ) (4-quadrant)</source>
        <translation>15-minuten-tan(φ) (4 kwadranten)</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)L+ (1st quarter) less than</source>
        <translation>15-minuten-tan(φ)L+ (1e kwadrant) kleiner dan</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)C- (2nd quarter) greater than</source>
        <translation>15-minuten-tan(φ)C- (2e kwadrant) groter dan</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)L- (3rd quarter) less than</source>
        <translation>15-minuten-tan(φ)L- (3e kwadrant) kleiner dan</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)C+ (4th quarter) greater than</source>
        <translation>15-minuten-tan(φ)C+ (4e kwadrant) groter dan</translation>
    </message>
    <message>
        <source>15-minutes coefficients</source>
        <translation>15-minutencoëfficiënten</translation>
    </message>
    <message>
        <source>15-minutes powers recording</source>
        <translation>Registratie 15-minutenvermogens</translation>
    </message>
    <message>
        <source>15-minutes tan(φ) recording</source>
        <translation>Registratie 15-minuten-tan(φ)</translation>
    </message>
    <message>
        <source>Power Factor</source>
        <translation>Arbeidsfactor</translation>
    </message>
    <message>
        <source>10-minutes PF ≥</source>
        <translation>10-minuten-PF ≥</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardBase</name>
    <message>
        <source>Time interval</source>
        <translation>Tijdsinterval</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Drempel</translation>
    </message>
    <message>
        <source>% of measurements</source>
        <translation>% van de metingen</translation>
    </message>
    <message>
        <source>100% of measurements</source>
        <translation>100% van de metingen</translation>
    </message>
    <message>
        <source>% of measurements (T1)</source>
        <translation>% van de metingen (T1)</translation>
    </message>
    <message>
        <source>100% of measurements (T2)</source>
        <translation>100% van de metingen (T2)</translation>
    </message>
    <message>
        <source>Name of standard</source>
        <translation>Naam van de norm</translation>
    </message>
    <message>
        <source>Averaging period</source>
        <translation>Middelingsperiode</translation>
    </message>
    <message>
        <source>Basic:</source>
        <translation>Basis:</translation>
    </message>
    <message>
        <source>Additional:</source>
        <translation>Aanvullend:</translation>
    </message>
    <message>
        <source>Mains frequency</source>
        <translation>Netfrequentie</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerantie</translation>
    </message>
    <message>
        <source>+ [% fn]</source>
        <translation>+ [% fn]</translation>
    </message>
    <message>
        <source>+&amp;Delta;f [Hz]</source>
        <translation>+&amp;Delta;f [Hz]</translation>
    </message>
    <message>
        <source>- [% fn]</source>
        <translation>- [% fn]</translation>
    </message>
    <message>
        <source>-&amp;Delta;f [Hz]</source>
        <translation>-&amp;Delta;f [Hz]</translation>
    </message>
    <message>
        <source>Mains frequency (no synchronous connection)</source>
        <translation>Netfrequentie (geen synchrone verbinding)</translation>
    </message>
    <message>
        <source>Slow voltage changes</source>
        <translation>Langzame spanningsveranderingen</translation>
    </message>
    <message>
        <source>+ [% Un]</source>
        <translation>+ [% Un]</translation>
    </message>
    <message>
        <source>+&amp;delta;U [%]</source>
        <translation>+&amp;delta;U [%]</translation>
    </message>
    <message>
        <source>- [% Un]</source>
        <translation>- [% Un]</translation>
    </message>
    <message>
        <source>-&amp;delta;U [%]</source>
        <translation>-&amp;delta;U [%]</translation>
    </message>
    <message>
        <source>Tolerance U&lt;sub&gt;1%&lt;/sub&gt;</source>
        <translation>Tolerantie U&lt;sub&gt;1%&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Tolerance U&lt;sub&gt;99%&lt;/sub&gt;</source>
        <translation>Tolerantie U&lt;sub&gt;99%&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>Kortetermijnflickerintensiteit Pst</translation>
    </message>
    <message>
        <source>[---]</source>
        <translation>[---]</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>Langetermijnflickerintensiteit Plt</translation>
    </message>
    <message>
        <source>Voltage unbalance U2/U1</source>
        <translation>Spanningsasymmetrie U2/U1</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>Voltage unbalance U0/U1</source>
        <translation>Spanningsasymmetrie U0/U1</translation>
    </message>
    <message>
        <source>Voltage unbalance</source>
        <translation>Spanningsasymmetrie</translation>
    </message>
    <message>
        <source>+K&lt;sub&gt;2U&lt;/sub&gt; [%]</source>
        <translation>+K&lt;sub&gt;2U&lt;/sub&gt; [%]</translation>
    </message>
    <message>
        <source>+K&lt;sub&gt;0U&lt;/sub&gt; [%]</source>
        <translation>+K&lt;sub&gt;0U&lt;/sub&gt; [%]</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Flicker severity</source>
        <translation>Flickerintensiteit</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;ST&lt;/sub&gt;</source>
        <translation>P&lt;sub&gt;ST&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;LT&lt;/sub&gt;</source>
        <translation>P&lt;sub&gt;LT&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Under extreme</source>
        <translation>Extreem laag</translation>
    </message>
    <message>
        <source>f &lt;</source>
        <translation>f &lt;</translation>
    </message>
    <message>
        <source>Under</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>≤ f &lt;</source>
        <translation>≤ f &lt;</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Over extreme</source>
        <translation>Extreem hoog</translation>
    </message>
    <message>
        <source>≤ f</source>
        <translation>≤ f</translation>
    </message>
    <message>
        <source>[Hz]</source>
        <translation>[Hz]</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardBaseNew</name>
    <message>
        <source>Standard</source>
        <translation>Norm</translation>
    </message>
    <message>
        <source>Enable logging according to:</source>
        <translation>Registratie inschakelen volgens:</translation>
    </message>
    <message>
        <source>Averaging period</source>
        <translation>Middelingsperiode</translation>
    </message>
    <message>
        <source>Basic:</source>
        <translation>Basis:</translation>
    </message>
    <message>
        <source>Additional:</source>
        <translation>Aanvullend:</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardEvents</name>
    <message>
        <source>Swells</source>
        <translation>Verhogingen</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Drempel</translation>
    </message>
    <message>
        <source>% Un</source>
        <translation>% Un</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Onderbrekingen</translation>
    </message>
    <message>
        <source>Short term/long term interruption threshold</source>
        <translation>Drempel korte/lange onderbreking</translation>
    </message>
    <message>
        <source>[s]</source>
        <translation>[s]</translation>
    </message>
    <message>
        <source>Transient interruption threshold</source>
        <translation>Drempel kortstondige onderbreking</translation>
    </message>
    <message>
        <source>i &lt;</source>
        <translation>i &lt;</translation>
    </message>
    <message>
        <source>Short term interruption threshold</source>
        <translation>Drempel korte onderbreking</translation>
    </message>
    <message>
        <source>≤ i &lt;</source>
        <translation>≤ i &lt;</translation>
    </message>
    <message>
        <source>Long term interruption threshold</source>
        <translation>Drempel lange onderbreking</translation>
    </message>
    <message>
        <source>Very long term interruption threshold</source>
        <translation>Drempel zeer lange onderbreking</translation>
    </message>
    <message>
        <source>Catastrophic interruption threshold</source>
        <translation>Drempel catastrofale onderbreking</translation>
    </message>
    <message>
        <source>≤ i</source>
        <translation>≤ i</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Dips</translation>
    </message>
    <message>
        <source>Rapid Voltage Changes (RVC)</source>
        <translation>Snelle spanningsveranderingen (RVC)</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Hysterese</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardHarmonics</name>
    <message>
        <source>Time interval</source>
        <translation>Tijdsinterval</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Drempel</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>% of measurements</source>
        <translation>% van de metingen</translation>
    </message>
    <message>
        <source>100% of measurements</source>
        <translation>100% van de metingen</translation>
    </message>
    <message>
        <source>% of measurements (3 s)</source>
        <translation>% van de metingen (3 s)</translation>
    </message>
    <message>
        <source>% of measurements (10 min)</source>
        <translation>% van de metingen (10 min)</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits</source>
        <translation>Grenswaarden amplitudes harmonischen</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>Harmonic factor</source>
        <translation>Harmonische factor</translation>
    </message>
    <message>
        <source>+KU [%]</source>
        <translation>+KU [%]</translation>
    </message>
    <message>
        <source>% of measurements (T1)</source>
        <translation>% van de metingen (T1)</translation>
    </message>
    <message>
        <source>100% of measurements (T2)</source>
        <translation>100% van de metingen (T2)</translation>
    </message>
    <message>
        <source>Voltage harmonics amplitudes</source>
        <translation>Amplitudes spanningsharmonischen</translation>
    </message>
    <message>
        <source>Threshold [%]</source>
        <translation>Drempel [%]</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>Current harmonics amplitudes</source>
        <translation>Amplitudes stroomharmonischen</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;SC&lt;/sub&gt;/I&lt;sub&gt;L&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;SC&lt;/sub&gt;/I&lt;sub&gt;L&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>≥</source>
        <translation>≥</translation>
    </message>
    <message>
        <source>Show harmonics</source>
        <translation>Harmonischen tonen</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Oneven</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>7 ≤ h &lt; 11
[%]</source>
        <translation>7 ≤ h &lt; 11
[%]</translation>
    </message>
    <message>
        <source>Limits of odd harmonics</source>
        <translation>Grenswaarden oneven harmonischen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" vertical-align:sub;"&gt;Even harmonics limits [%]: odd harmonics above *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" vertical-align:sub;"&gt;Grenswaarden even harmonischen [%]: oneven harmonischen boven *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Limits of odd and even harmonics</source>
        <translation>Grenswaarden oneven en even harmonischen</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Stroom</translation>
    </message>
    <message>
        <source>26</source>
        <translation>26</translation>
    </message>
    <message>
        <source>27</source>
        <translation>27</translation>
    </message>
    <message>
        <source>28</source>
        <translation>28</translation>
    </message>
    <message>
        <source>29</source>
        <translation>29</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>31</source>
        <translation>31</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
    <message>
        <source>33</source>
        <translation>33</translation>
    </message>
    <message>
        <source>34</source>
        <translation>34</translation>
    </message>
    <message>
        <source>35</source>
        <translation>35</translation>
    </message>
    <message>
        <source>36</source>
        <translation>36</translation>
    </message>
    <message>
        <source>37</source>
        <translation>37</translation>
    </message>
    <message>
        <source>38</source>
        <translation>38</translation>
    </message>
    <message>
        <source>39</source>
        <translation>39</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardInterharmonics</name>
    <message>
        <source>Voltage interharmonics amplitudes</source>
        <translation>Amplitudes spanningsinterharmonischen</translation>
    </message>
    <message>
        <source>Time interval</source>
        <translation>Tijdsinterval</translation>
    </message>
    <message>
        <source>100% of measurements</source>
        <translation>100% van de metingen</translation>
    </message>
    <message>
        <source>(T2)</source>
        <translation>(T2)</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits</source>
        <translation>Grenswaarden amplitudes interharmonischen</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardPreview</name>
    <message>
        <source>Basic</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmonischen</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Aanvullend</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Interharmonischen</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvTimelineSelector</name>
    <message>
        <source>Quick summary</source>
        <translation>Snel overzicht</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Data analysis</source>
        <translation>Gegevensanalyse</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>The temporary folder cannot take the recording.</source>
        <translation>De tijdelijke map kan de registratie niet opnemen.</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvVoltageAdditional</name>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Crest factor</source>
        <translation>Crestfactor</translation>
    </message>
    <message>
        <source>Unbalance and symmetrical components</source>
        <translation>Asymmetrie en symmetrische componenten</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>Flicker</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Gebeurtenissen registreren</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>Kortetermijnflickerintensiteit Pst</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>Langetermijnflickerintensiteit Plt</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvVoltageBase</name>
    <message>
        <source>Phase-to-phase voltage</source>
        <translation>Fase-fasespanning</translation>
    </message>
    <message>
        <source>Log according to global averaging (average value)</source>
        <translation>Registreren volgens globale middeling (gemiddelde waarde)</translation>
    </message>
    <message>
        <source>Log waveforms after each averaging period</source>
        <translation>Golfvormen na elke middelingsperiode registreren</translation>
    </message>
    <message>
        <source>Min/Max calculation period:</source>
        <translation>Berekeningsperiode min./max.:</translation>
    </message>
    <message>
        <source>Log rapid voltage changes (RVC)</source>
        <translation>Snelle spanningsveranderingen (RVC) registreren</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Drempel</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Hysterese</translation>
    </message>
    <message>
        <source>%Un</source>
        <translation>%Un</translation>
    </message>
    <message>
        <source>Log waveforms and RMS 1/2</source>
        <translation>Golfvormen en RMS 1/2 registreren</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Gebeurtenissen registreren</translation>
    </message>
    <message>
        <source>Voltage channel</source>
        <translation>Spanningskanaal</translation>
    </message>
    <message>
        <source>Swells</source>
        <translation>Verhogingen</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Dips</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Onderbrekingen</translation>
    </message>
    <message>
        <source>N-PE voltage over limit</source>
        <translation>Spanning N-PE boven grens</translation>
    </message>
    <message>
        <source>Waveshape variations</source>
        <translation>Golfvormvariaties</translation>
    </message>
    <message>
        <source>Hold-off time</source>
        <translation>Hold-offtijd</translation>
    </message>
    <message>
        <source>Phase jumps</source>
        <translation>Fasesprongen</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Log L+/L- voltage</source>
        <translation>Spanning L+/L- registreren</translation>
    </message>
    <message>
        <source>Feature not supported by chosen analyzer</source>
        <translation>Functie niet ondersteund door de gekozen analyser</translation>
    </message>
    <message>
        <source>Log waveforms</source>
        <translation>Golfvormen registreren</translation>
    </message>
    <message>
        <source>Phase voltage</source>
        <translation>Fasespanning</translation>
    </message>
    <message>
        <source>Phase voltage DC</source>
        <translation>Fasespanning DC</translation>
    </message>
    <message>
        <source>Phase-to-phase voltage DC</source>
        <translation>Fase-fasespanning DC</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvasAdditional</name>
    <message>
        <source>Polish</source>
        <translation>Pools</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>English (US)</source>
        <translation>Engels (VS)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Oekraïens</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>Traditioneel Chinees</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>Vereenvoudigd Chinees</translation>
    </message>
</context>
<context>
    <name>Vtl::ChangelogGetter</name>
    <message>
        <source>OQT-R18_EN.html</source>
        <translation>OQT-R18_EN.html</translation>
    </message>
    <message>
        <source>OQT-R26_R26K_R26Kx_EN.html</source>
        <translation>OQT-R26_R26K_R26Kx_EN.html</translation>
    </message>
    <message>
        <source>OQT-R35_R35B_R35M_R43_R64_R69_EN.html</source>
        <translation>OQT-R35_R35B_R35M_R43_R64_R69_EN.html</translation>
    </message>
    <message>
        <source>OQT-R57_EN.html</source>
        <translation>OQT-R57_EN.html</translation>
    </message>
    <message>
        <source>HQZ-R57_EN.html</source>
        <translation>HQZ-R57_EN.html</translation>
    </message>
    <message>
        <source>CHANGELOG_EN/</source>
        <translation>CHANGELOG_EN/</translation>
    </message>
</context>
<context>
    <name>Vtl::ClampsTypeSettingsController</name>
    <message>
        <source> max = </source>
        <translation> max = </translation>
    </message>
    <message>
        <source> (min. hardware HWg required)</source>
        <translation> (min. hardware HWg vereist)</translation>
    </message>
</context>
<context>
    <name>Vtl::ConfigurationActionChoiceDialog</name>
    <message>
        <source>Recording settings wizard</source>
        <translation>Wizard registratie-instellingen</translation>
    </message>
    <message>
        <source>Start recording settings wizard for easy analyzer set up. Send settings to an analyzer and start a power study recording.</source>
        <translation>Start de wizard registratie-instellingen om de analyser eenvoudig in te stellen. Verzend de instellingen naar een analyser en start een registratie voor een vermogensonderzoek.</translation>
    </message>
    <message>
        <source>Advanced recording settings</source>
        <translation>Geavanceerde registratie-instellingen</translation>
    </message>
    <message>
        <source>Open recording settings window for advanced settings. Send settings to analyzer and start a power study recording.</source>
        <translation>Open het venster registratie-instellingen voor geavanceerde instellingen. Verzend de instellingen naar de analyser en start een registratie voor een vermogensonderzoek.</translation>
    </message>
    <message>
        <source>Open settings file</source>
        <translation>Instellingenbestand openen</translation>
    </message>
    <message>
        <source>Open saved settings file. Send settings to an analyzer and start a power study recording.</source>
        <translation>Open een opgeslagen instellingenbestand. Verzend de instellingen naar een analyser en start een registratie voor een vermogensonderzoek.</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Registratie-instellingen</translation>
    </message>
    <message>
        <source>Use only advanced recording settings</source>
        <translation>Alleen geavanceerde registratie-instellingen gebruiken</translation>
    </message>
    <message>
        <source>The recording settings wizard is not available in this version of the program. Use the advanced recording settings.</source>
        <translation>De wizard registratie-instellingen is niet beschikbaar in deze versie van het programma. Gebruik de geavanceerde registratie-instellingen.</translation>
    </message>
</context>
<context>
    <name>Vtl::NewVersionDialog</name>
    <message>
        <source>NEW_VERSION_DIALOG_TITLE</source>
        <translation>Nieuwe versie</translation>
    </message>
    <message>
        <source>NEW_VERSION_INFORMATION</source>
        <translation>Er is een nieuwe versie van de toepassing uitgebracht.</translation>
    </message>
    <message>
        <source>NEW_VERSION_QUESTION</source>
        <translation>Wilt u deze nu installeren?</translation>
    </message>
    <message>
        <source>DONT_ASK_AGAIN_FOR_THIS_VERSION</source>
        <translation>Niet meer vragen voor deze versie</translation>
    </message>
</context>
<context>
    <name>Vtl::NewVersionInstallationFailureDialog</name>
    <message>
        <source>NEW_VERSION__INSTALLATION_FAILURE_DIALOG_TITLE</source>
        <translation>Update van de toepassing mislukt</translation>
    </message>
    <message>
        <source>NEW_VERSION_INSTALLTION_FAILURE_INFORMATION</source>
        <translation>Het bijwerken naar de nieuwe versie van de toepassing is mislukt.</translation>
    </message>
    <message>
        <source>NEW_VERSION_INSTALLTION_FAILURE_ADDITIONAL_INFORMATION</source>
        <translation>Als dit probleem aanhoudt, download dan het installatieprogramma van onze website.</translation>
    </message>
</context>
<context>
    <name>Vtl::NewVersionInstallationHandler</name>
    <message>
        <source>DOWNLOADING_NEW_VERSION</source>
        <translation>Nieuwe versie wordt gedownload</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>Vtl::RegistrationTimeline</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>Vtl::StartupUpdateCheck</name>
    <message>
        <source>DOWNLOADING_FIRMWARE</source>
        <translation>Firmware wordt gedownload</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>Vtl::StartupWindowDialog</name>
    <message>
        <source>Set up and recording</source>
        <translation>Instellen en registreren</translation>
    </message>
    <message>
        <source>Set up an analyzer and start a power study recording.</source>
        <translation>Stel een analyser in en start een registratie voor een vermogensonderzoek.</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>Live-modus</translation>
    </message>
    <message>
        <source>View waveforms, phasors and measurements values in real time.</source>
        <translation>Bekijk golfvormen, fasoren en meetwaarden in realtime.</translation>
    </message>
    <message>
        <source>Get recorded data</source>
        <translation>Gegevens ophalen</translation>
    </message>
    <message>
        <source>Get data from an analyzer. View results in plots and tables. Analyze and create reports.</source>
        <translation>Haal gegevens op uit een analyser. Bekijk de resultaten in grafieken en tabellen. Analyseer ze en maak rapporten.</translation>
    </message>
    <message>
        <source>Open data file</source>
        <translation>Gegevensbestand openen</translation>
    </message>
    <message>
        <source>Open a saved data file. View results in plots and tables. Analyze and create reports.</source>
        <translation>Open een opgeslagen gegevensbestand. Bekijk de resultaten in grafieken en tabellen. Analyseer ze en maak rapporten.</translation>
    </message>
    <message>
        <source>Startup window</source>
        <translation>Startvenster</translation>
    </message>
    <message>
        <source>Select an action:</source>
        <translation>Selecteer een actie:</translation>
    </message>
    <message>
        <source>Show this window during startup</source>
        <translation>Dit venster bij het opstarten tonen</translation>
    </message>
</context>
<context>
    <name>Vtl::WiFiAccessPointSettings</name>
    <message>
        <source>Settings:</source>
        <translation>Instellingen:</translation>
    </message>
    <message>
        <source>Network name (SSID)</source>
        <translation>Netwerknaam (SSID)</translation>
    </message>
    <message>
        <source>Desired SSID of WiFi network broadcasted by the analyzer</source>
        <translation>Gewenste SSID van het WiFi-netwerk dat de analyser uitzendt</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message>
        <source>Desired password of WiFi network broadcasted by the analyzer</source>
        <translation>Gewenst wachtwoord van het WiFi-netwerk dat de analyser uitzendt</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Wachtwoord bevestigen</translation>
    </message>
    <message>
        <source>Confirmation of desired password of WiFi network broadcasted by the analyzer</source>
        <translation>Bevestiging van het gewenste wachtwoord van het WiFi-netwerk dat de analyser uitzendt</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Standaard herstellen</translation>
    </message>
    <message>
        <source>Restores default settings</source>
        <translation>Herstelt de standaardinstellingen</translation>
    </message>
</context>
<context>
    <name>Vtl::WiFiSettings</name>
    <message>
        <source>WiFi Settings:</source>
        <translation>WiFi-instellingen:</translation>
    </message>
    <message>
        <source>Access Point</source>
        <translation>Accesspoint</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Discard changed settings</source>
        <translation>Gewijzigde instellingen verwerpen</translation>
    </message>
    <message>
        <source>Save settings to the analyzer database</source>
        <translation>Instellingen opslaan in de analyserdatabase</translation>
    </message>
    <message>
        <source>Save settings to the analyzer database and send them to the analyzer</source>
        <translation>Instellingen opslaan in de analyserdatabase en naar de analyser verzenden</translation>
    </message>
    <message>
        <source>Feature not supported in current firmware version. Update the analyzer's firmware</source>
        <translation>Functie niet ondersteund in de huidige firmwareversie. Werk de firmware van de analyser bij</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizard</name>
    <message>
        <source>Recording settings wizard</source>
        <translation>Wizard registratie-instellingen</translation>
    </message>
    <message>
        <source>Triggering</source>
        <translation>Triggering</translation>
    </message>
    <message>
        <source>Please select recording trigger</source>
        <translation>Selecteer de trigger voor de registratie</translation>
    </message>
    <message>
        <source>Measurement interval</source>
        <translation>Meetinterval</translation>
    </message>
    <message>
        <source>Please select measurement interval</source>
        <translation>Selecteer het meetinterval</translation>
    </message>
    <message>
        <source>&lt;b&gt;Remember!&lt;/b&gt; Lower measurement interval time will result in greater volume of registered data. If you plan long term recording consider setting higher measurement interval time.</source>
        <translation>&lt;b&gt;Let op!&lt;/b&gt; Een korter meetinterval leidt tot een grotere hoeveelheid geregistreerde gegevens. Overweeg bij een langdurige registratie een langer meetinterval in te stellen.</translation>
    </message>
    <message>
        <source>Probes type</source>
        <translation>Type sondes</translation>
    </message>
    <message>
        <source>Please select probes type</source>
        <translation>Selecteer het type sondes</translation>
    </message>
    <message>
        <source>[V]</source>
        <translation>[V]</translation>
    </message>
    <message>
        <source>Nominal voltage Un</source>
        <translation>Nominale spanning Un</translation>
    </message>
    <message>
        <source>Please select nominal voltage Un value</source>
        <translation>Selecteer de waarde van de nominale spanning Un</translation>
    </message>
    <message>
        <source>[Hz]</source>
        <translation>[Hz]</translation>
    </message>
    <message>
        <source>Nominal frequency fn</source>
        <translation>Nominale frequentie fn</translation>
    </message>
    <message>
        <source>Please select nominal frequency fn value</source>
        <translation>Selecteer de waarde van de nominale frequentie fn</translation>
    </message>
    <message>
        <source>Mains system</source>
        <translation>Netsysteem</translation>
    </message>
    <message>
        <source>Please select mains system</source>
        <translation>Selecteer het netsysteem</translation>
    </message>
    <message>
        <source>Recording schedule</source>
        <translation>Registratieschema</translation>
    </message>
    <message>
        <source>Please set up recording schedule</source>
        <translation>Stel het registratieschema in</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Voltooien</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizardAnalyzerPage</name>
    <message>
        <source>Analyzer</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Please select analyzer model</source>
        <translation>Selecteer het model analyser</translation>
    </message>
    <message>
        <source>Select analyzer:</source>
        <translation>Analyser selecteren:</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizardFinalPage</name>
    <message>
        <source>Wizard summary</source>
        <translation>Overzicht wizard</translation>
    </message>
    <message>
        <source>What would you like to do with your configuration?</source>
        <translation>Wat wilt u met uw configuratie doen?</translation>
    </message>
    <message>
        <source>Send settings</source>
        <translation>Instellingen verzenden</translation>
    </message>
    <message>
        <source>Send configuration to analyzer.</source>
        <translation>Configuratie naar de analyser verzenden.</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Instellingen opslaan</translation>
    </message>
    <message>
        <source>Save analyzer configuration to file.</source>
        <translation>Analyserconfiguratie in een bestand opslaan.</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>Go to Advanced recording settings.</source>
        <translation>Naar de geavanceerde registratie-instellingen gaan.</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizardPresetPage</name>
    <message>
        <source>Scenarios</source>
        <translation>Scenario's</translation>
    </message>
    <message>
        <source>Please select one of the predefined configuration</source>
        <translation>Selecteer een van de vooraf gedefinieerde configuraties</translation>
    </message>
    <message>
        <source>Select scenario:</source>
        <translation>Scenario selecteren:</translation>
    </message>
    <message>
        <source>Select standard:</source>
        <translation>Norm selecteren:</translation>
    </message>
    <message>
        <source>Additional averaging period:</source>
        <translation>Aanvullende middelingsperiode:</translation>
    </message>
    <message>
        <source>Scenario %1</source>
        <translation>Scenario %1</translation>
    </message>
    <message>
        <source>Standard %1</source>
        <translation>Norm %1</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::PresetScenarioTable</name>
    <message>
        <source>All Parameters</source>
        <translation>Alle parameters</translation>
    </message>
    <message>
        <source>Data Logging (V, I, Hz, THD)</source>
        <translation>Gegevensregistratie (V, I, Hz, THD)</translation>
    </message>
    <message>
        <source>Power Study / Energy Audit</source>
        <translation>Vermogensonderzoek / energie-audit</translation>
    </message>
    <message>
        <source>Harmonics to Class A</source>
        <translation>Harmonischen volgens klasse A</translation>
    </message>
    <message>
        <source>Power Quality to Class A</source>
        <translation>Spanningskwaliteit volgens klasse A</translation>
    </message>
    <message>
        <source>Harmonics to Class S</source>
        <translation>Harmonischen volgens klasse S</translation>
    </message>
    <message>
        <source>Power Quality to Class S</source>
        <translation>Spanningskwaliteit volgens klasse S</translation>
    </message>
</context>
<context>
    <name>ZulCegValueTypeNamer</name>
    <message>
        <source>Uh%1</source>
        <translation>Uh%1</translation>
    </message>
    <message>
        <source>Ih%1</source>
        <translation>Ih%1</translation>
    </message>
    <message>
        <source>Ph%1</source>
        <translation>Ph%1</translation>
    </message>
    <message>
        <source>Qh%1</source>
        <translation>Qh%1</translation>
    </message>
    <message>
        <source>THDU</source>
        <translation>THDU</translation>
    </message>
    <message>
        <source>THDI</source>
        <translation>THDI</translation>
    </message>
</context>
</TS>