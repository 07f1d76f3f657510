<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="pl_PL">
<context>
    <name>ActionChoiceDialog</name>
    <message>
        <source>Select an action:</source>
        <translation>Wybierz działanie:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Show this window during startup</source>
        <translation>Pokazuj to okno przy uruchomieniu</translation>
    </message>
</context>
<context>
    <name>AnalysisPlotLineThickness</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Grubość linii</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 punkt</translation>
    </message>
    <message>
        <source>2 points</source>
        <translation>2 punkty</translation>
    </message>
    <message>
        <source>3 points</source>
        <translation>3 punkty</translation>
    </message>
</context>
<context>
    <name>DataMode</name>
    <message>
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Norma</translation>
    </message>
</context>
<context>
    <name>FirmwareChangelogViewer</name>
    <message>
        <source>Changelog</source>
        <translation>Historia zmian</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>%1w </source>
        <translation>%1tydz. </translation>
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
        <translation>tydz. </translation>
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
        <translation>dU/dt (%1/%2 przez %3)</translation>
    </message>
    <message>
        <source>Estimated recording time:</source>
        <translation>Szacowany czas rejestracji:</translation>
    </message>
    <message>
        <source>Rapid voltage changes</source>
        <translation>Szybkie zmiany napięcia</translation>
    </message>
    <message>
        <source>Waveshape variations U</source>
        <translation>Zmiany kształtu przebiegu U</translation>
    </message>
    <message>
        <source>Phase jumps U</source>
        <translation>Skoki fazy U</translation>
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
        <translation>Sygnały sterujące (%1%2)</translation>
    </message>
    <message>
        <source>Waveform (%1)</source>
        <translation>Przebieg (%1)</translation>
    </message>
    <message>
        <source>Transient (%1)</source>
        <translation>Stan przejściowy (%1)</translation>
    </message>
    <message>
        <source>RMS (%1)</source>
        <translation>RMS (%1)</translation>
    </message>
    <message>
        <source>Value/duration</source>
        <translation>Wartość/czas trwania</translation>
    </message>
    <message>
        <source>ANSI/CBEMA</source>
        <translation>ANSI/CBEMA</translation>
    </message>
    <message>
        <source>Time plot</source>
        <translation>Wykres czasowy</translation>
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
        <translation>SUMA</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Strona pierwotna</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Strona wtórna</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Przekładnia</translation>
    </message>
    <message>
        <source>Voltages and currents</source>
        <translation>Napięcia i prądy</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Moce</translation>
    </message>
    <message>
        <source>Powers and harmonics</source>
        <translation>Moce i harmoniczne</translation>
    </message>
    <message>
        <source>Mains frequency (synchronous connection)</source>
        <translation>Częstotliwość sieci (połączenie synchroniczne)</translation>
    </message>
    <message>
        <source>max.</source>
        <translation>maks.</translation>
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
        <translation>I &gt; maks</translation>
    </message>
    <message>
        <source>I &amp;lt; min</source>
        <translation>I &amp;lt; min</translation>
    </message>
    <message>
        <source>I &amp;gt; max</source>
        <translation>I &amp;gt; maks</translation>
    </message>
    <message>
        <source>U CF &lt; min</source>
        <translation>U CF &lt; min</translation>
    </message>
    <message>
        <source>U CF &gt; max</source>
        <translation>U CF &gt; maks</translation>
    </message>
    <message>
        <source>U CF &amp;lt; min</source>
        <translation>U CF &amp;lt; min</translation>
    </message>
    <message>
        <source>U CF &amp;gt; max</source>
        <translation>U CF &amp;gt; maks</translation>
    </message>
    <message>
        <source>I CF &lt; min</source>
        <translation>I CF &lt; min</translation>
    </message>
    <message>
        <source>I CF &gt; max</source>
        <translation>I CF &gt; maks</translation>
    </message>
    <message>
        <source>I CF &amp;lt; min</source>
        <translation>I CF &amp;lt; min</translation>
    </message>
    <message>
        <source>I CF &amp;gt; max</source>
        <translation>I CF &amp;gt; maks</translation>
    </message>
    <message>
        <source>f &lt; min</source>
        <translation>f &lt; min</translation>
    </message>
    <message>
        <source>f &gt; max</source>
        <translation>f &gt; maks</translation>
    </message>
    <message>
        <source>f &amp;lt; min</source>
        <translation>f &amp;lt; min</translation>
    </message>
    <message>
        <source>f &amp;gt; max</source>
        <translation>f &amp;gt; maks</translation>
    </message>
    <message>
        <source>P &lt; min</source>
        <translation>P &lt; min</translation>
    </message>
    <message>
        <source>P &gt; max</source>
        <translation>P &gt; maks</translation>
    </message>
    <message>
        <source>P &amp;lt; min</source>
        <translation>P &amp;lt; min</translation>
    </message>
    <message>
        <source>P &amp;gt; max</source>
        <translation>P &amp;gt; maks</translation>
    </message>
    <message>
        <source>QB &lt; min</source>
        <translation>QB &lt; min</translation>
    </message>
    <message>
        <source>QB &gt; max</source>
        <translation>QB &gt; maks</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;B&lt;/sub&gt; &amp;lt; min</source>
        <translation>Q&lt;sub&gt;B&lt;/sub&gt; &amp;lt; min</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;B&lt;/sub&gt; &amp;gt; max</source>
        <translation>Q&lt;sub&gt;B&lt;/sub&gt; &amp;gt; maks</translation>
    </message>
    <message>
        <source>S &lt; min</source>
        <translation>S &lt; min</translation>
    </message>
    <message>
        <source>S &gt; max</source>
        <translation>S &gt; maks</translation>
    </message>
    <message>
        <source>S &amp;lt; min</source>
        <translation>S &amp;lt; min</translation>
    </message>
    <message>
        <source>S &amp;gt; max</source>
        <translation>S &amp;gt; maks</translation>
    </message>
    <message>
        <source>D &lt; min</source>
        <translation>D &lt; min</translation>
    </message>
    <message>
        <source>D &gt; max</source>
        <translation>D &gt; maks</translation>
    </message>
    <message>
        <source>D &amp;lt; min</source>
        <translation>D &amp;lt; min</translation>
    </message>
    <message>
        <source>D &amp;gt; max</source>
        <translation>D &amp;gt; maks</translation>
    </message>
    <message>
        <source>PF &lt; min</source>
        <translation>PF &lt; min</translation>
    </message>
    <message>
        <source>PF &gt; max</source>
        <translation>PF &gt; maks</translation>
    </message>
    <message>
        <source>PF &amp;lt; min</source>
        <translation>PF &amp;lt; min</translation>
    </message>
    <message>
        <source>PF &amp;gt; max</source>
        <translation>PF &amp;gt; maks</translation>
    </message>
    <message>
        <source>U DC &lt; min</source>
        <translation>U DC &lt; min</translation>
    </message>
    <message>
        <source>U DC &gt; max</source>
        <translation>U DC &gt; maks</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;DC&lt;/sub&gt; &amp;lt; min</source>
        <translation>U&lt;sub&gt;DC&lt;/sub&gt; &amp;lt; min</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;DC&lt;/sub&gt; &amp;gt; max</source>
        <translation>U&lt;sub&gt;DC&lt;/sub&gt; &amp;gt; maks</translation>
    </message>
    <message>
        <source>I DC &lt; min</source>
        <translation>I DC &lt; min</translation>
    </message>
    <message>
        <source>I DC &gt; max</source>
        <translation>I DC &gt; maks</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;DC&lt;/sub&gt; &amp;lt; min</source>
        <translation>I&lt;sub&gt;DC&lt;/sub&gt; &amp;lt; min</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;DC&lt;/sub&gt; &amp;gt; max</source>
        <translation>I&lt;sub&gt;DC&lt;/sub&gt; &amp;gt; maks</translation>
    </message>
    <message>
        <source>Q1 &lt; min</source>
        <translation>Q1 &lt; min</translation>
    </message>
    <message>
        <source>Q1 &gt; max</source>
        <translation>Q1 &gt; maks</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;1&lt;/sub&gt; &amp;lt; min</source>
        <translation>Q&lt;sub&gt;1&lt;/sub&gt; &amp;lt; min</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;1&lt;/sub&gt; &amp;gt; max</source>
        <translation>Q&lt;sub&gt;1&lt;/sub&gt; &amp;gt; maks</translation>
    </message>
    <message>
        <source>Sn &lt; min</source>
        <translation>Sn &lt; min</translation>
    </message>
    <message>
        <source>Sn &gt; max</source>
        <translation>Sn &gt; maks</translation>
    </message>
    <message>
        <source>S&lt;sub&gt;N&lt;/sub&gt; &amp;lt; min</source>
        <translation>S&lt;sub&gt;N&lt;/sub&gt; &amp;lt; min</translation>
    </message>
    <message>
        <source>S&lt;sub&gt;N&lt;/sub&gt; &amp;gt; max</source>
        <translation>S&lt;sub&gt;N&lt;/sub&gt; &amp;gt; maks</translation>
    </message>
    <message>
        <source> &lt; min</source>
        <translation> &lt; min</translation>
    </message>
    <message>
        <source> &gt; max</source>
        <translation> &gt; maks</translation>
    </message>
    <message>
        <source> &amp;lt; min</source>
        <translation> &amp;lt; min</translation>
    </message>
    <message>
        <source> &amp;gt; max</source>
        <translation> &amp;gt; maks</translation>
    </message>
    <message>
        <source>L+ &lt; min</source>
        <translation>L+ &lt; min</translation>
    </message>
    <message>
        <source>L+ &gt; max</source>
        <translation>L+ &gt; maks</translation>
    </message>
    <message>
        <source>L+ &amp;lt; min</source>
        <translation>L+ &amp;lt; min</translation>
    </message>
    <message>
        <source>L+ &amp;gt; max</source>
        <translation>L+ &amp;gt; maks</translation>
    </message>
    <message>
        <source>C- &lt; min</source>
        <translation>C- &lt; min</translation>
    </message>
    <message>
        <source>C- &gt; max</source>
        <translation>C- &gt; maks</translation>
    </message>
    <message>
        <source>C- &amp;lt; min</source>
        <translation>C- &amp;lt; min</translation>
    </message>
    <message>
        <source>C- &amp;gt; max</source>
        <translation>C- &amp;gt; maks</translation>
    </message>
    <message>
        <source>L- &lt; min</source>
        <translation>L- &lt; min</translation>
    </message>
    <message>
        <source>L- &gt; max</source>
        <translation>L- &gt; maks</translation>
    </message>
    <message>
        <source>L- &amp;lt; min</source>
        <translation>L- &amp;lt; min</translation>
    </message>
    <message>
        <source>L- &amp;gt; max</source>
        <translation>L- &amp;gt; maks</translation>
    </message>
    <message>
        <source>C+ &lt; min</source>
        <translation>C+ &lt; min</translation>
    </message>
    <message>
        <source>C+ &gt; max</source>
        <translation>C+ &gt; maks</translation>
    </message>
    <message>
        <source>C+ &amp;lt; min</source>
        <translation>C+ &amp;lt; min</translation>
    </message>
    <message>
        <source>C+ &amp;gt; max</source>
        <translation>C+ &amp;gt; maks</translation>
    </message>
    <message>
        <source>U THD &gt; max</source>
        <translation>U THD &gt; maks</translation>
    </message>
    <message>
        <source>U THD&lt;sub&gt;F&lt;/sub&gt; &amp;gt; max</source>
        <translation>U THD&lt;sub&gt;F&lt;/sub&gt; &amp;gt; maks</translation>
    </message>
    <message>
        <source>I THD &gt; max</source>
        <translation>I THD &gt; maks</translation>
    </message>
    <message>
        <source>I THD&lt;sub&gt;F&lt;/sub&gt; &amp;gt; max</source>
        <translation>I THD&lt;sub&gt;F&lt;/sub&gt; &amp;gt; maks</translation>
    </message>
    <message>
        <source>K factor &gt; max</source>
        <translation>współczynnik K &gt; maks</translation>
    </message>
    <message>
        <source>K factor &amp;gt; max</source>
        <translation>współczynnik K &amp;gt; maks</translation>
    </message>
    <message>
        <source>U2/U1 &gt; max</source>
        <translation>U2/U1 &gt; maks</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt; &amp;gt; max</source>
        <translation>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt; &amp;gt; maks</translation>
    </message>
    <message>
        <source>I2/I1 &gt; max</source>
        <translation>I2/I1 &gt; maks</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt; &amp;gt; max</source>
        <translation>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt; &amp;gt; maks</translation>
    </message>
    <message>
        <source>PST &gt; max</source>
        <translation>PST &gt; maks</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;ST&lt;/sub&gt; &amp;gt; max</source>
        <translation>P&lt;sub&gt;ST&lt;/sub&gt; &amp;gt; maks</translation>
    </message>
    <message>
        <source>PLT &gt; max</source>
        <translation>PLT &gt; maks</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;LT&lt;/sub&gt; &amp;gt; max</source>
        <translation>P&lt;sub&gt;LT&lt;/sub&gt; &amp;gt; maks</translation>
    </message>
    <message>
        <source>U TID &gt; max</source>
        <translation>U TID &gt; maks</translation>
    </message>
    <message>
        <source>U TID &amp;gt; max</source>
        <translation>U TID &amp;gt; maks</translation>
    </message>
    <message>
        <source>I TID &gt; max</source>
        <translation>I TID &gt; maks</translation>
    </message>
    <message>
        <source>I TID &amp;gt; max</source>
        <translation>I TID &amp;gt; maks</translation>
    </message>
    <message>
        <source>EQ%1L+ &gt; max</source>
        <translation>EQ%1L+ &gt; maks</translation>
    </message>
    <message>
        <source>EQ%1L+ &amp;gt; max</source>
        <translation>EQ%1L+ &amp;gt; maks</translation>
    </message>
    <message>
        <source>EQ%1C- &gt; max</source>
        <translation>EQ%1C- &gt; maks</translation>
    </message>
    <message>
        <source>EQ%1C- &amp;gt; max</source>
        <translation>EQ%1C- &amp;gt; maks</translation>
    </message>
    <message>
        <source>EQ%1L- &gt; max</source>
        <translation>EQ%1L- &gt; maks</translation>
    </message>
    <message>
        <source>EQ%1L- &amp;gt; max</source>
        <translation>EQ%1L- &amp;gt; maks</translation>
    </message>
    <message>
        <source>EQ%1C+ &gt; max</source>
        <translation>EQ%1C+ &gt; maks</translation>
    </message>
    <message>
        <source>EQ%1C+ &amp;gt; max</source>
        <translation>EQ%1C+ &amp;gt; maks</translation>
    </message>
    <message>
        <source>EP+ &gt; max</source>
        <translation>EP+ &gt; maks</translation>
    </message>
    <message>
        <source>EP- &gt; max</source>
        <translation>EP- &gt; maks</translation>
    </message>
    <message>
        <source>EP+ &amp;gt; max</source>
        <translation>EP+ &amp;gt; maks</translation>
    </message>
    <message>
        <source>EP- &amp;gt; max</source>
        <translation>EP- &amp;gt; maks</translation>
    </message>
    <message>
        <source>EQ+ &gt; max</source>
        <translation>EQ+ &gt; maks</translation>
    </message>
    <message>
        <source>EQ- &gt; max</source>
        <translation>EQ- &gt; maks</translation>
    </message>
    <message>
        <source>EQ+ &amp;gt; max</source>
        <translation>EQ+ &amp;gt; maks</translation>
    </message>
    <message>
        <source>EQ- &amp;gt; max</source>
        <translation>EQ- &amp;gt; maks</translation>
    </message>
    <message>
        <source>ES &gt; max</source>
        <translation>ES &gt; maks</translation>
    </message>
    <message>
        <source>ES &amp;gt; max</source>
        <translation>ES &amp;gt; maks</translation>
    </message>
    <message>
        <source>U H %1 &gt; max</source>
        <translation>U H %1 &gt; maks</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;H%1&lt;/sub&gt; &amp;gt; max</source>
        <translation>U&lt;sub&gt;H%1&lt;/sub&gt; &amp;gt; maks</translation>
    </message>
    <message>
        <source>I H %1 &gt; max</source>
        <translation>I H %1 &gt; maks</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;H%1&lt;/sub&gt; &amp;gt; max</source>
        <translation>I&lt;sub&gt;H%1&lt;/sub&gt; &amp;gt; maks</translation>
    </message>
    <message>
        <source>U IH %1 &gt; max</source>
        <translation>U IH %1 &gt; maks</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;IH%1&lt;/sub&gt; &amp;gt; max</source>
        <translation>U&lt;sub&gt;IH%1&lt;/sub&gt; &amp;gt; maks</translation>
    </message>
    <message>
        <source>I IH %1 &gt; max</source>
        <translation>I IH %1 &gt; maks</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;IH%1&lt;/sub&gt; &amp;gt; max</source>
        <translation>I&lt;sub&gt;IH%1&lt;/sub&gt; &amp;gt; maks</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Waveshape variation U</source>
        <translation>Zmiana kształtu przebiegu U</translation>
    </message>
    <message>
        <source>Phase jump U</source>
        <translation>Skok fazy U</translation>
    </message>
    <message>
        <source>V dip</source>
        <translation>Zapad U</translation>
    </message>
    <message>
        <source>V swell</source>
        <translation>Wzrost U</translation>
    </message>
    <message>
        <source>V interruption</source>
        <translation>Przerwa U</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznane</translation>
    </message>
    <message>
        <source>U &amp;gt; max</source>
        <translation>U &amp;gt; maks</translation>
    </message>
    <message>
        <source>U &gt; max</source>
        <translation>U &gt; maks</translation>
    </message>
    <message>
        <source>unknown(%1)</source>
        <translation>nieznane(%1)</translation>
    </message>
    <message>
        <source>Immediate - start recording immediately after pressing START/STOP button.</source>
        <translation>Natychmiast – rejestracja rozpoczyna się zaraz po naciśnięciu przycisku START/STOP.</translation>
    </message>
    <message>
        <source>According to schedule - after pressing START/STOP button analyzer
will be waiting for specified time to start recording.</source>
        <translation>Według harmonogramu – po naciśnięciu przycisku START/STOP analizator
czeka na ustawiony czas, aby rozpocząć rejestrację.</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Natychmiast</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Próg</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Według harmonogramu</translation>
    </message>
    <message>
        <source>Inrush</source>
        <translation>Prąd rozruchowy</translation>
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
        <translation>Raport kosztów energii</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Report number:</source>
        <translation>Numer raportu:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Początek:</translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation>Koniec:</translation>
    </message>
    <message>
        <source>Intervals priced:</source>
        <translation>Wycenione przedziały:</translation>
    </message>
    <message>
        <source>Intervals without data:</source>
        <translation>Przedziały bez danych:</translation>
    </message>
    <message>
        <source>Single-zone tariff (C11)</source>
        <translation>Taryfa jednostrefowa (C11)</translation>
    </message>
    <message>
        <source>Multi-zone tariff (C12a)</source>
        <translation>Taryfa wielostrefowa (C12a)</translation>
    </message>
    <message>
        <source>Annual tariff (C22a)</source>
        <translation>Taryfa roczna (C22a)</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Strefa</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Energy [kWh]</source>
        <translation>Energia [kWh]</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Koszt</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Cost plot</source>
        <translation>Wykres kosztów</translation>
    </message>
    <message>
        <source>Orange: peak hours; blue: off-peak hours.</source>
        <translation>Pomarańczowy: godziny szczytu; niebieski: godziny pozaszczytowe.</translation>
    </message>
</context>
<context>
    <name>ReportsTariffsText</name>
    <message>
        <source>Energy cost report</source>
        <translation>Raport kosztów energii</translation>
    </message>
    <message>
        <source>Report number:</source>
        <translation>Numer raportu:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Początek:</translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation>Koniec:</translation>
    </message>
    <message>
        <source>Intervals priced:</source>
        <translation>Wycenione przedziały:</translation>
    </message>
    <message>
        <source>Intervals without data:</source>
        <translation>Przedziały bez danych:</translation>
    </message>
    <message>
        <source>Single-zone tariff (C11)</source>
        <translation>Taryfa jednostrefowa (C11)</translation>
    </message>
    <message>
        <source>Multi-zone tariff (C12a)</source>
        <translation>Taryfa wielostrefowa (C12a)</translation>
    </message>
    <message>
        <source>Annual tariff (C22a)</source>
        <translation>Taryfa roczna (C22a)</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Strefa</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Energy [kWh]</source>
        <translation>Energia [kWh]</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Koszt</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Suma</translation>
    </message>
</context>
<context>
    <name>ReportsUserGenerator</name>
    <message>
        <source>Fast stream data</source>
        <translation>Dane szybkiego strumienia</translation>
    </message>
    <message>
        <source>A/D overflow</source>
        <translation>Przepełnienie A/C</translation>
    </message>
    <message>
        <source>time resynchronization</source>
        <translation>ponowna synchronizacja czasu</translation>
    </message>
    <message>
        <source>GPS no synchronization</source>
        <translation>GPS: brak synchronizacji</translation>
    </message>
    <message>
        <source>PLL no synchronization</source>
        <translation>PLL: brak synchronizacji</translation>
    </message>
    <message>
        <source>event</source>
        <translation>zdarzenie</translation>
    </message>
    <message>
        <source>Analyzer:</source>
        <translation>Analizator:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Oprogramowanie układowe:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Numer seryjny:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Od:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>Recording start</source>
        <translation>Początek rejestracji</translation>
    </message>
    <message>
        <source>Recording stop</source>
        <translation>Koniec rejestracji</translation>
    </message>
    <message>
        <source>Number of events:</source>
        <translation>Liczba zdarzeń:</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Flagi</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
</context>
<context>
    <name>Vtl15::NormTracker</name>
    <message>
        <source>Recording default settings</source>
        <translation>Domyślne ustawienia rejestracji</translation>
    </message>
    <message>
        <source>Standard default settings</source>
        <translation>Domyślne ustawienia normy</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Podstawowe</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmoniczne</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Interharmoniczne</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Zdarzenia</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Dodatkowe</translation>
    </message>
    <message>
        <source>MODIFIED</source>
        <translation>zmodyfikowane</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Ustawienia rejestracji</translation>
    </message>
    <message>
        <source>Default standard</source>
        <translation>Norma domyślna</translation>
    </message>
</context>
<context>
    <name>Vtl15::ScanRefusal</name>
    <message>
        <source>%1 is not an analyzer's card: its identification file (%4 bytes) is not one an analyzer writes.</source>
        <translation>%1 nie jest kartą analizatora: jej plik identyfikacyjny (%4 B) nie jest plikiem zapisywanym przez analizator.</translation>
    </message>
    <message>
        <source>%1: the %2 with serial number %3 is not offered: %3 is not a serial number of this model (%4).</source>
        <translation>%1: analizator %2 o numerze seryjnym %3 nie jest oferowany: %3 nie jest numerem seryjnym tego modelu (%4).</translation>
    </message>
    <message>
        <source>%1: the card of the %2 with serial number %3 is not offered: its file %4 is missing.</source>
        <translation>%1: karta analizatora %2 o numerze seryjnym %3 nie jest oferowana: brak jej pliku %4.</translation>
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
        <translation>lub</translation>
    </message>
    <message>
        <source>, </source>
        <comment>NormFileError</comment>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <comment>NormFileError</comment>
        <translation> i </translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Uwaga!</translation>
    </message>
    <message>
        <source>Settings are not saved! Please confirm settings overwrite.</source>
        <translation>Ustawienia nie zostały zapisane! Należy potwierdzić nadpisanie ustawień.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Settings read completed successfully.</source>
        <translation>Odczyt ustawień zakończony pomyślnie.</translation>
    </message>
    <message>
        <source>Please confirm settings write to analyzer.</source>
        <translation>Należy potwierdzić zapis ustawień do analizatora.</translation>
    </message>
    <message>
        <source>Writing new settings will erase all data recorded on the memory card.</source>
        <translation>Zapis nowych ustawień usunie wszystkie dane zarejestrowane na karcie pamięci.</translation>
    </message>
    <message>
        <source>Please confirm selected settings write to analyzer.</source>
        <translation>Należy potwierdzić zapis wybranych ustawień do analizatora.</translation>
    </message>
    <message>
        <source>Writing new selected settings will erase data from selected configuration recorded on the memory card.</source>
        <translation>Zapis nowych wybranych ustawień usunie z karty pamięci dane zarejestrowane w wybranej konfiguracji.</translation>
    </message>
    <message>
        <source>Settings write completed successfully.</source>
        <translation>Zapis ustawień zakończony pomyślnie.</translation>
    </message>
    <message>
        <source>Settings write failure!</source>
        <translation>Błąd zapisu ustawień!</translation>
    </message>
    <message>
        <source>Can't send settings. The analyzer is logging data now.</source>
        <translation>Nie można wysłać ustawień. Analizator prowadzi rejestrację.</translation>
    </message>
    <message>
        <source>Can't send settings. Invalid analyzer connected.</source>
        <translation>Nie można wysłać ustawień. Podłączono nieprawidłowy analizator.</translation>
    </message>
    <message>
        <source>Invalid scheduler time.</source>
        <translation>Nieprawidłowy czas harmonogramu.</translation>
    </message>
    <message>
        <source>Settings according to standard will change measurement point configuration.&lt;br&gt;</source>
        <translation>Ustawienia zgodne z normą zmienią konfigurację punktu pomiarowego.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation>Czy na pewno kontynuować?</translation>
    </message>
    <message>
        <source>Are you sure you want to restore &lt;b&gt;default values&lt;/b&gt; ?</source>
        <translation>Czy na pewno przywrócić &lt;b&gt;wartości domyślne&lt;/b&gt;?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unable to read user default settings!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nie można odczytać domyślnych ustawień użytkownika!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Settings file not found.</source>
        <translation>Nie znaleziono pliku ustawień.</translation>
    </message>
    <message>
        <source>Factory settings readed instead.</source>
        <translation>Zamiast nich wczytano ustawienia fabryczne.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Settings load failure!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Błąd wczytywania ustawień!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Invalid file</source>
        <translation>Nieprawidłowy plik</translation>
    </message>
    <message>
        <source>&lt;b&gt;Reading error!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Błąd odczytu!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Selected file isn't a valid analysis file.</source>
        <translation>Wybrany plik nie jest prawidłowym plikiem analizy.</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Invalid data detected - analysis range error. Do you want to proceed data recovery?</source>
        <translation>Wykryto nieprawidłowe dane – błąd zakresu analizy. Czy przeprowadzić odzyskiwanie danych?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unable to recover data!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nie można odzyskać danych!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>There are more than %1 values selected. Plot will show the first %1 values only.</source>
        <translation>Wybrano więcej niż %1 wartości. Wykres pokaże tylko pierwsze %1 wartości.</translation>
    </message>
    <message>
        <source>Erase data after import?</source>
        <translation>Usunąć dane po imporcie?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unable to start recording!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nie można rozpocząć rejestracji!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>No disk space left for given point.</source>
        <translation>Brak miejsca na dysku dla danego punktu.</translation>
    </message>
    <message>
        <source>Only livemode available.</source>
        <translation>Dostępny jest tylko podgląd bieżący.</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Scheduler time is stale.</source>
        <translation>Czas harmonogramu jest nieaktualny.</translation>
    </message>
    <message>
        <source>Connection lost!</source>
        <translation>Utracono połączenie!</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Połączenie</translation>
    </message>
    <message>
        <source>Security setting set failure.</source>
        <translation>Błąd ustawienia zabezpieczeń.</translation>
    </message>
    <message>
        <source>Analyzer settings</source>
        <translation>Ustawienia analizatora</translation>
    </message>
    <message>
        <source>Setting set completed successfully.</source>
        <translation>Ustawienie zakończone pomyślnie.</translation>
    </message>
    <message>
        <source>Can't send setting. The analyzer is logging data now.</source>
        <translation>Nie można wysłać ustawienia. Analizator prowadzi rejestrację.</translation>
    </message>
    <message>
        <source>Data with later time of recording has been detected. Change to earlier time is forbidden. In order to set earlier time, save recorded data to disk and remove data from memory card.</source>
        <translation>Wykryto dane o późniejszym czasie rejestracji. Zmiana na wcześniejszy czas jest zabroniona. Aby ustawić wcześniejszy czas, należy zapisać zarejestrowane dane na dysku i usunąć dane z karty pamięci.</translation>
    </message>
    <message>
        <source>Unable to import!</source>
        <translation>Nie można zaimportować!</translation>
    </message>
    <message>
        <source>Incorrect connection type.</source>
        <translation>Nieprawidłowy typ układu sieci.</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Odmowa dostępu</translation>
    </message>
    <message>
        <source>There are more than 12 columns selected. Report will contain the first 12 columns only.</source>
        <translation>Wybrano więcej niż 12 kolumn. Raport będzie zawierał tylko pierwsze 12 kolumn.</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>Raport użytkownika</translation>
    </message>
    <message>
        <source>There are more than 1.000.000 cells selected. To copy more than 1.000.000 cells use report save option.</source>
        <translation>Wybrano więcej niż 1 000 000 komórek. Aby skopiować więcej niż 1 000 000 komórek, należy użyć opcji zapisu raportu.</translation>
    </message>
    <message>
        <source>There are more than 1.000.000 cells selected. To view more than 1.000.000 cells use report save option.</source>
        <translation>Wybrano więcej niż 1 000 000 komórek. Aby wyświetlić więcej niż 1 000 000 komórek, należy użyć opcji zapisu raportu.</translation>
    </message>
    <message>
        <source>Report generation failed!</source>
        <translation>Błąd generowania raportu!</translation>
    </message>
    <message>
        <source>Not enough data.</source>
        <translation>Za mało danych.</translation>
    </message>
    <message>
        <source>Report according to standard</source>
        <translation>Raport zgodności z normą</translation>
    </message>
    <message>
        <source>Report generation aborted!</source>
        <translation>Przerwano generowanie raportu!</translation>
    </message>
    <message>
        <source>Probes phase set completed successfully.</source>
        <translation>Ustawienie faz sond zakończone pomyślnie.</translation>
    </message>
    <message>
        <source>Probes phase</source>
        <translation>Fazy sond</translation>
    </message>
    <message>
        <source>Can't send probes phase. The analyzer is logging data now.</source>
        <translation>Nie można wysłać faz sond. Analizator prowadzi rejestrację.</translation>
    </message>
    <message>
        <source>Data removed successfully.</source>
        <translation>Dane usunięte pomyślnie.</translation>
    </message>
    <message>
        <source>Remove data</source>
        <translation>Usuń dane</translation>
    </message>
    <message>
        <source>Card formated successfully.</source>
        <translation>Karta sformatowana pomyślnie.</translation>
    </message>
    <message>
        <source>Can't remove data. The analyzer is logging data now.</source>
        <translation>Nie można usunąć danych. Analizator prowadzi rejestrację.</translation>
    </message>
    <message>
        <source>Can't format card. The analyzer is logging data now.</source>
        <translation>Nie można sformatować karty. Analizator prowadzi rejestrację.</translation>
    </message>
    <message>
        <source>You are connected to another analyzer, than edited.</source>
        <translation>Podłączono inny analizator niż edytowany.</translation>
    </message>
    <message>
        <source>Analyzer not connected.</source>
        <translation>Analizator nie jest podłączony.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Import aborted!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Przerwano import!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>&lt;b&gt;Import data failed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Błąd importu danych!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Import failed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Błąd importu!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation>Nieprawidłowe dane</translation>
    </message>
    <message>
        <source>Obslote version of data format</source>
        <translation>Przestarzała wersja formatu danych</translation>
    </message>
    <message>
        <source>Restore communication mode failed!&lt;br&gt;</source>
        <translation>Błąd przywracania trybu komunikacji!&lt;br&gt;</translation>
    </message>
    <message>
        <source>Press START button on your analyzer to force disable mass storage mode.</source>
        <translation>Należy nacisnąć przycisk START na analizatorze, aby wymusić wyłączenie trybu pamięci masowej.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Wrong PIN format!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nieprawidłowy format PIN!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The proper format is:</source>
        <translation>Prawidłowy format:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Wrong serial number format!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nieprawidłowy format numeru seryjnego!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Podstawa</translation>
    </message>
    <message>
        <source>Analyzer with this hardware version does not support:</source>
        <translation>Analizator z tą wersją sprzętu nie obsługuje:</translation>
    </message>
    <message>
        <source>- automatic probes selection</source>
        <translation>- automatycznego wyboru sond</translation>
    </message>
    <message>
        <source>Minimal hardware version required: HWg.</source>
        <translation>Minimalna wymagana wersja sprzętu: HWg.</translation>
    </message>
    <message>
        <source>Please:</source>
        <translation>Należy:</translation>
    </message>
    <message>
        <source>- select probes manually</source>
        <translation>- wybrać sondy ręcznie</translation>
    </message>
    <message>
        <source>- recording transients events with threshold under 150 V</source>
        <translation>- rejestracji stanów przejściowych z progiem poniżej 150 V</translation>
    </message>
    <message>
        <source>- set transients threshold value min. 150 V</source>
        <translation>- ustawić wartość progu stanów przejściowych min. 150 V</translation>
    </message>
    <message>
        <source>Operation error</source>
        <translation>Błąd operacji</translation>
    </message>
    <message>
        <source>No disk space allocated for given point.</source>
        <translation>Nie przydzielono miejsca na dysku dla danego punktu.</translation>
    </message>
    <message>
        <source>Are you sure to disable &lt;b&gt;XR-9&lt;/b&gt; module?&lt;br&gt;</source>
        <translation>Czy na pewno wyłączyć moduł &lt;b&gt;XR-9&lt;/b&gt;?&lt;br&gt;</translation>
    </message>
    <message>
        <source>After disabling, communication with the analyzer via XR-9 will not be possible.</source>
        <translation>Po wyłączeniu komunikacja z analizatorem przez XR-9 nie będzie możliwa.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Are you sure to disable &lt;b&gt;GSM&lt;/b&gt; module?&lt;br&gt;</source>
        <translation>Czy na pewno wyłączyć moduł &lt;b&gt;GSM&lt;/b&gt;?&lt;br&gt;</translation>
    </message>
    <message>
        <source>After disabling, communication with the analyzer via GSM and SMS alerts will not be possible.</source>
        <translation>Po wyłączeniu komunikacja z analizatorem przez GSM oraz alarmy SMS nie będą możliwe.</translation>
    </message>
    <message>
        <source>Are you sure to disable &lt;b&gt;WiFi&lt;/b&gt; module?&lt;br&gt;</source>
        <translation>Czy na pewno wyłączyć moduł &lt;b&gt;WiFi&lt;/b&gt;?&lt;br&gt;</translation>
    </message>
    <message>
        <source>After disabling, communication with the analyzer via WiFI will not be possible.</source>
        <translation>Po wyłączeniu komunikacja z analizatorem przez WiFi nie będzie możliwa.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove data?&lt;br&gt;</source>
        <translation>Czy na pewno usunąć dane?&lt;br&gt;</translation>
    </message>
    <message>
        <source>Remove Data</source>
        <translation>Usuń dane</translation>
    </message>
    <message>
        <source>Memory card formatting will delete all saved data and restore default recording settings.&lt;br&gt;</source>
        <translation>Formatowanie karty pamięci usunie wszystkie zapisane dane i przywróci domyślne ustawienia rejestracji.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Analyzer's upgrade will delete all saved data and restore default recording settings.&lt;br&gt;</source>
        <translation>Aktualizacja analizatora usunie wszystkie zapisane dane i przywróci domyślne ustawienia rejestracji.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Factory configuration will change current configuration.</source>
        <translation>Konfiguracja fabryczna zmieni bieżącą konfigurację.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>You are already connected with analyzer.</source>
        <translation>Połączenie z analizatorem jest już nawiązane.</translation>
    </message>
    <message>
        <source>Analyzer already exist in analyzer database.</source>
        <translation>Analizator już istnieje w bazie analizatorów.</translation>
    </message>
    <message>
        <source>Analyzer database</source>
        <translation>Baza analizatorów</translation>
    </message>
    <message>
        <source>Empty tariff name is prohibited.</source>
        <translation>Pusta nazwa taryfy jest niedozwolona.</translation>
    </message>
    <message>
        <source>Empty tariff name</source>
        <translation>Pusta nazwa taryfy</translation>
    </message>
    <message>
        <source>Conflicts:</source>
        <translation>Konflikty:</translation>
    </message>
    <message>
        <source>The first match will be used.</source>
        <translation>Zostanie użyte pierwsze dopasowanie.</translation>
    </message>
    <message>
        <source>There has been conflicts in billing zones</source>
        <translation>Wystąpiły konflikty w strefach rozliczeniowych</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inadequate connection type to change %1 settings.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nieodpowiedni typ układu sieci do zmiany ustawień %1.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The proper connections is: </source>
        <translation>Prawidłowe układy sieci: </translation>
    </message>
    <message>
        <source>Can't generate table summary! </source>
        <translation>Nie można wygenerować podsumowania tabelarycznego! </translation>
    </message>
    <message>
        <source>Quick summary</source>
        <translation>Szybkie podsumowanie</translation>
    </message>
    <message>
        <source>Can't generate graphical summary!</source>
        <translation>Nie można wygenerować podsumowania graficznego!</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Czy na pewno zamknąć aplikację?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the analysis?</source>
        <translation>Czy na pewno zamknąć analizę?</translation>
    </message>
    <message>
        <source>Are you sure you want to open new analysis file?</source>
        <translation>Czy na pewno otworzyć nowy plik analizy?</translation>
    </message>
    <message>
        <source>Opening new file will close opened window.</source>
        <translation>Otwarcie nowego pliku zamknie otwarte okno.</translation>
    </message>
    <message>
        <source>Are you sure you want to open analysis?</source>
        <translation>Czy na pewno otworzyć analizę?</translation>
    </message>
    <message>
        <source>Opening analysis will close opened window.</source>
        <translation>Otwarcie analizy zamknie otwarte okno.</translation>
    </message>
    <message>
        <source>Unable to import data.&lt;br&gt;</source>
        <translation>Nie można zaimportować danych.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Norm settings are missing for measurement point(s) %1.</source>
        <translation>Brak ustawień normy dla punktów pomiarowych %1.</translation>
    </message>
    <message>
        <source>&lt;br&gt;New analyzer settings must be sent before starting registration.</source>
        <translation>&lt;br&gt;Przed rozpoczęciem rejestracji należy wysłać nowe ustawienia analizatora.</translation>
    </message>
    <message>
        <source>Norm settings error</source>
        <translation>Błąd ustawień normy</translation>
    </message>
    <message>
        <source>Error! Not enough space left on the hard drive.</source>
        <translation>Błąd! Za mało miejsca na dysku twardym.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Select the type of data:</source>
        <translation>Wybierz typ danych:</translation>
    </message>
    <message>
        <source>Error! SD card is missing or damaged.</source>
        <translation>Błąd! Brak karty SD lub karta jest uszkodzona.</translation>
    </message>
    <message>
        <source>Report is being generated. Please wait for completion of the generation or abort it.</source>
        <translation>Trwa generowanie raportu. Należy poczekać na zakończenie generowania lub je przerwać.</translation>
    </message>
    <message>
        <source> already exists. Do you want to replace it?</source>
        <translation> już istnieje. Czy zastąpić?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Analyzer needs to be updated to newer version in order to present requested window</source>
        <translation>Aby wyświetlić żądane okno, należy zaktualizować analizator do nowszej wersji</translation>
    </message>
    <message>
        <source>Analyzer needs update</source>
        <translation>Wymagana aktualizacja analizatora</translation>
    </message>
    <message>
        <source>Do you really want to exit recording settings wizard?</source>
        <translation>Czy na pewno zamknąć kreator ustawień rejestracji?</translation>
    </message>
    <message>
        <source>All changes will be lost!</source>
        <translation>Wszystkie zmiany zostaną utracone!</translation>
    </message>
    <message>
        <source>Chosen configuration requires newer version of analyzer firmware.</source>
        <translation>Wybrana konfiguracja wymaga nowszej wersji oprogramowania układowego analizatora.</translation>
    </message>
    <message>
        <source>Meter needs to be updated.</source>
        <translation>Miernik wymaga aktualizacji.</translation>
    </message>
    <message>
        <source>Invalid measurement point configuration</source>
        <translation>Nieprawidłowa konfiguracja punktu pomiarowego</translation>
    </message>
    <message>
        <source>Passwords are not equal!</source>
        <translation>Hasła nie są identyczne!</translation>
    </message>
    <message>
        <source>Password is too short!</source>
        <translation>Hasło jest za krótkie!</translation>
    </message>
    <message>
        <source>It should be at least 8 characters long.</source>
        <translation>Powinno mieć co najmniej 8 znaków.</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>Hasło jest za długie!</translation>
    </message>
    <message>
        <source>It should be at most 63 characters long.</source>
        <translation>Powinno mieć co najwyżej 63 znaki.</translation>
    </message>
    <message>
        <source>SSID is too short!</source>
        <translation>SSID jest za krótki!</translation>
    </message>
    <message>
        <source>It should be at least 1 characters long.</source>
        <translation>Powinien mieć co najmniej 1 znak.</translation>
    </message>
    <message>
        <source>SSID is too long!</source>
        <translation>SSID jest za długi!</translation>
    </message>
    <message>
        <source>It should be at most 32 characters long.</source>
        <translation>Powinien mieć co najwyżej 32 znaki.</translation>
    </message>
    <message>
        <source>Current analyzer firmware version does not support WiFi Access Point mode.</source>
        <translation>Bieżąca wersja oprogramowania układowego analizatora nie obsługuje trybu punktu dostępowego WiFi.</translation>
    </message>
    <message>
        <source>Analyzer needs to be updated to newer version in order to use full functionality.</source>
        <translation>Aby korzystać z pełnej funkcjonalności, należy zaktualizować analizator do nowszej wersji.</translation>
    </message>
    <message>
        <source>Cannot start recording. Auto probes detection failed. Please check probes connection.</source>
        <translation>Nie można rozpocząć rejestracji. Automatyczne wykrywanie sond nie powiodło się. Należy sprawdzić podłączenie sond.</translation>
    </message>
    <message>
        <source>Auto probes detection failed</source>
        <translation>Błąd automatycznego wykrywania sond</translation>
    </message>
    <message>
        <source>Problem with erasing data.</source>
        <translation>Problem z usuwaniem danych.</translation>
    </message>
    <message>
        <source>Please try again or make data backup and manually erase analyzer memory from menu Analyzer -&gt; Data Removal.</source>
        <translation>Należy spróbować ponownie lub wykonać kopię zapasową danych i ręcznie wyczyścić pamięć analizatora z menu Analizator -&gt; Usuwanie danych.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Błąd!</translation>
    </message>
    <message>
        <source>Configuration sent</source>
        <translation>Konfiguracja wysłana</translation>
    </message>
    <message>
        <source>Configuration succesfully sent to the analyzer.</source>
        <translation>Konfiguracja została wysłana do analizatora.</translation>
    </message>
    <message>
        <source>Do you wish to start recording?</source>
        <translation>Czy rozpocząć rejestrację?</translation>
    </message>
    <message>
        <source>Firmware %1 or later is needed.</source>
        <translation>Wymagane oprogramowanie układowe w wersji %1 lub nowszej.</translation>
    </message>
    <message>
        <source>Date and time set failure.</source>
        <translation>Błąd ustawienia daty i czasu.</translation>
    </message>
    <message>
        <source>The analyzer divides its whole memory card between the measurement points.</source>
        <translation>Analizator dzieli całą kartę pamięci między punkty pomiarowe.</translation>
    </message>
    <message>
        <source>Give the free part of the card to a measurement point before sending the settings.</source>
        <translation>Przed wysłaniem ustawień należy przydzielić wolną część karty do punktu pomiarowego.</translation>
    </message>
    <message>
        <source>No data selected.</source>
        <translation>Nie wybrano danych.</translation>
    </message>
    <message>
        <source>Select the data of a measurement point on the time line first.</source>
        <translation>Najpierw należy wybrać dane punktu pomiarowego na osi czasu.</translation>
    </message>
    <message>
        <source>The analysis file was imported by another version of the program and cannot be read by this one. Please import the recording again.</source>
        <translation>Plik analizy został zaimportowany przez inną wersję programu i nie może zostać odczytany przez tę wersję. Należy ponownie zaimportować rejestrację.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Saving error!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Błąd zapisu!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The list of registered analyzers could not be saved, so the changed reminders would be lost. Check that the program's user folder can be written, then confirm again.</source>
        <translation>Nie można zapisać listy zarejestrowanych analizatorów, więc zmienione przypomnienia zostałyby utracone. Należy sprawdzić, czy folder użytkownika programu jest zapisywalny, a następnie ponownie potwierdzić.</translation>
    </message>
    <message>
        <source>Certificate of calibration</source>
        <translation>Świadectwo wzorcowania</translation>
    </message>
    <message>
        <source>The file %1 could not be read, so the program goes on with its defaults.</source>
        <translation>Nie można odczytać pliku %1, więc program działa dalej z ustawieniami domyślnymi.</translation>
    </message>
    <message>
        <source>Its content is kept, unchanged, in %1.</source>
        <translation>Jego zawartość zachowano bez zmian w %1.</translation>
    </message>
    <message>
        <source>It could not be kept aside either, so the program does not write over it.</source>
        <translation>Nie można też zachować jego kopii, więc program go nie nadpisuje.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened.</source>
        <translation>Nie można otworzyć pliku %1.</translation>
    </message>
    <message>
        <source>It does not exist, cannot be read or is no file that the program opens.</source>
        <translation>Plik nie istnieje, nie można go odczytać lub nie jest plikiem, który program otwiera.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>&lt;b&gt;No data to read!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Brak danych do odczytu!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The chosen measurement points hold no recorded data.</source>
        <translation>Wybrane punkty pomiarowe nie zawierają zarejestrowanych danych.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The port settings were not sent.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ustawienia portu nie zostały wysłane.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The analyzer reported a value that no button of this page shows. Choose a button in each group that shows none, then press Change again.</source>
        <translation>Analizator zgłosił wartość, której nie pokazuje żaden przycisk tej strony. Wybierz przycisk w każdej grupie, w której żaden nie jest wybrany, a następnie ponownie naciśnij Zmień.</translation>
    </message>
    <message>
        <source>The analyzer is connected, but its PIN could not be stored in the list of registered analyzers. Check that the program's user folder can be written.</source>
        <translation>Analizator jest połączony, ale jego PIN nie mógł zostać zapisany na liście zarejestrowanych analizatorów. Sprawdź, czy folder użytkownika programu jest zapisywalny.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CagFileDialogFactory</name>
    <message>
        <source>Settings files (*.settings)</source>
        <translation>Pliki ustawień (*.settings)</translation>
    </message>
    <message>
        <source>Analysis files (*.analysis)</source>
        <translation>Pliki analizy (*.analysis)</translation>
    </message>
    <message>
        <source>Configuration files (*.config)</source>
        <translation>Pliki konfiguracji (*.config)</translation>
    </message>
    <message>
        <source>Image files (*.png)</source>
        <translation>Pliki obrazów (*.png)</translation>
    </message>
    <message>
        <source>Image files (*.jpeg *.jpg)</source>
        <translation>Pliki obrazów (*.jpeg *.jpg)</translation>
    </message>
    <message>
        <source>Image files (*.bmp)</source>
        <translation>Pliki obrazów (*.bmp)</translation>
    </message>
    <message>
        <source>Image files (*.xpm)</source>
        <translation>Pliki obrazów (*.xpm)</translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Html files (*.html)</source>
        <translation>Pliki HTML (*.html)</translation>
    </message>
    <message>
        <source>Csv files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>PQDIF Files (*.pqd)</source>
        <translation>Pliki PQDIF (*.pqd)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Any files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Vantrel files (%1)</source>
        <translation>Pliki Vantrel (%1)</translation>
    </message>
    <message>
        <source>%1 files (*.%2)</source>
        <translation>Pliki %1 (*.%2)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CagSimulatorsAdding</name>
    <message>
        <source>Simulator</source>
        <translation>Symulator</translation>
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
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Akumulator</translation>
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
        <translation>Ładowanie wstrzymane</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Ładowanie akumulatora</translation>
    </message>
    <message>
        <source>Precharging</source>
        <translation>Ładowanie wstępne</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CalR35AnalyzerStatus</name>
    <message>
        <source>Unknown state</source>
        <translation>Stan nieznany</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Rejestracja zatrzymana</translation>
    </message>
    <message>
        <source>Logging in progress</source>
        <translation>Rejestracja w toku</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatowanie</translation>
    </message>
    <message>
        <source>No memory card</source>
        <translation>Brak karty pamięci</translation>
    </message>
    <message>
        <source>memory card failure</source>
        <translation>awaria karty pamięci</translation>
    </message>
    <message>
        <source>Waiting for PIN</source>
        <translation>Oczekiwanie na PIN</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Aktualizacja w toku</translation>
    </message>
    <message>
        <source>AntiTheft Mode</source>
        <translation>Tryb antykradzieżowy</translation>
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
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Akumulator</translation>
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
        <translation>Ładowanie wstrzymane</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Ładowanie akumulatora</translation>
    </message>
    <message>
        <source>Precharging</source>
        <translation>Ładowanie wstępne</translation>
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
        <translation>Wersja</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdaImportProgress</name>
    <message>
        <source>Importing data</source>
        <translation>Import danych</translation>
    </message>
    <message>
        <source>Received:</source>
        <translation>Odebrano:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Prędkość:</translation>
    </message>
    <message>
        <source>Estimated time:</source>
        <translation>Szacowany czas:</translation>
    </message>
    <message>
        <source>Switching communication mode ...</source>
        <translation>Przełączanie trybu komunikacji ...</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbAddNew</name>
    <message>
        <source>Analyzer database</source>
        <translation>Baza analizatorów</translation>
    </message>
    <message>
        <source>New analyzer description:</source>
        <translation>Opis nowego analizatora:</translation>
    </message>
    <message>
        <source>Analyzer type:</source>
        <translation>Typ analizatora:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Numer seryjny:</translation>
    </message>
    <message>
        <source>Date of calibration:</source>
        <translation>Data wzorcowania:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Uwagi:</translation>
    </message>
    <message>
        <source>Auto PIN</source>
        <translation>Auto PIN</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Change PIN code</source>
        <translation>Zmień kod PIN</translation>
    </message>
    <message>
        <source>Change GSM settings</source>
        <translation>Zmień ustawienia GSM</translation>
    </message>
    <message>
        <source>Change WiFi settings</source>
        <translation>Zmień ustawienia WiFi</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbDevicePin</name>
    <message>
        <source>New PIN code</source>
        <translation>Nowy kod PIN</translation>
    </message>
    <message>
        <source>Confirm PIN code</source>
        <translation>Potwierdź kod PIN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Change device  PIN code</source>
        <translation>Zmień kod PIN urządzenia</translation>
    </message>
    <message>
        <source>(offline)</source>
        <translation>(offline)</translation>
    </message>
    <message>
        <source>PINs are not the same.</source>
        <translation>Kody PIN nie są identyczne.</translation>
    </message>
    <message>
        <source>Invalid PIN format</source>
        <translation>Nieprawidłowy format PIN</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbEdit</name>
    <message>
        <source>Analyzer database</source>
        <translation>Baza analizatorów</translation>
    </message>
    <message>
        <source>Edit analyzer description:</source>
        <translation>Edytuj opis analizatora:</translation>
    </message>
    <message>
        <source>Analyzer type:</source>
        <translation>Typ analizatora:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Numer seryjny:</translation>
    </message>
    <message>
        <source>Date of calibration:</source>
        <translation>Data wzorcowania:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>Expiration reminder</source>
        <translation>Przypomnienie o terminie</translation>
    </message>
    <message>
        <source>AutoPIN</source>
        <translation>AutoPIN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Change PIN code</source>
        <translation>Zmień kod PIN</translation>
    </message>
    <message>
        <source>Change GSM settings</source>
        <translation>Zmień ustawienia GSM</translation>
    </message>
    <message>
        <source>Change WiFi settings</source>
        <translation>Zmień ustawienia WiFi</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbGsmPin</name>
    <message>
        <source>Change GSM PIN code</source>
        <translation>Zmień kod PIN GSM</translation>
    </message>
    <message>
        <source>Old PIN code:</source>
        <translation>Stary kod PIN:</translation>
    </message>
    <message>
        <source>New PIN code</source>
        <translation>Nowy kod PIN</translation>
    </message>
    <message>
        <source>Confirm PIN code</source>
        <translation>Potwierdź kod PIN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Port:</translation>
    </message>
    <message>
        <source>APN:</source>
        <translation>APN:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Change GSM PIN</source>
        <translation>Zmień PIN GSM</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>GSM settings</source>
        <translation>Ustawienia GSM</translation>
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
        <translation>Lp.</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>Typ analizatora</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Date of calibration</source>
        <translation>Data wzorcowania</translation>
    </message>
    <message>
        <source>Auto PIN?</source>
        <translation>Auto PIN?</translation>
    </message>
    <message>
        <source>SIM Active?</source>
        <translation>SIM aktywna?</translation>
    </message>
    <message>
        <source>GSM IP Address</source>
        <translation>Adres IP GSM</translation>
    </message>
    <message>
        <source>WiFi IP Address</source>
        <translation>Adres IP WiFi</translation>
    </message>
    <message>
        <source>Expiration reminder</source>
        <translation>Przypomnienie o terminie</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbRemove</name>
    <message>
        <source>Analyzer database</source>
        <translation>Baza analizatorów</translation>
    </message>
    <message>
        <source>Remove analyzer:</source>
        <translation>Usuń analizator:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Are you sure you want to remove analyzer</source>
        <translation>Czy na pewno usunąć analizator</translation>
    </message>
    <message>
        <source>from application database?</source>
        <translation>z bazy danych aplikacji?</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbSimCardPinEnter</name>
    <message>
        <source>Enter SIM Card PIN</source>
        <translation>Wprowadź PIN karty SIM</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbSimCardUnlock</name>
    <message>
        <source>Unlock SIM Card</source>
        <translation>Odblokuj kartę SIM</translation>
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
        <translation>Anuluj</translation>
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
        <translation>SSID sieci WiFi, z którą zostanie połączony analizator</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klucz</translation>
    </message>
    <message>
        <source>WiFi network password to which the analyzer will be connected</source>
        <translation>Hasło sieci WiFi, z którą zostanie połączony analizator</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adresy</translation>
    </message>
    <message>
        <source>Automatic (DHCP)</source>
        <translation>Automatycznie (DHCP)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Net Mask</source>
        <translation>Maska sieci</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Brama</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Analyzer's IP to which Vantrel will try connect</source>
        <translation>Adres IP analizatora, z którym Vantrel spróbuje się połączyć</translation>
    </message>
    <message>
        <source>External IP Address</source>
        <translation>Zewnętrzny adres IP</translation>
    </message>
    <message>
        <source>External Port</source>
        <translation>Port zewnętrzny</translation>
    </message>
    <message>
        <source>WiFi settings</source>
        <translation>Ustawienia WiFi</translation>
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
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Failure to connect to analyzer. Incorrect PIN code.</source>
        <translation>Nie można połączyć się z analizatorem. Nieprawidłowy kod PIN.</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Uwaga!</translation>
    </message>
    <message>
        <source>Communication with the analyzer will be locked for 10 minutes after three failed attempts to authorize.</source>
        <translation>Po trzech nieudanych próbach autoryzacji komunikacja z analizatorem zostanie zablokowana na 10 minut.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcConnection</name>
    <message>
        <source>Connection</source>
        <translation>Połączenie</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcDeviceLocked</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Analyzer locked due to too many invalid PIN attempts.</source>
        <translation>Analizator zablokowany z powodu zbyt wielu błędnych prób wprowadzenia PIN.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcEnterPin</name>
    <message>
        <source>Please enter PIN:</source>
        <translation>Wprowadź PIN:</translation>
    </message>
    <message>
        <source>Store PIN in database</source>
        <translation>Zapisz PIN w bazie danych</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Zatwierdź</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcEstablishmentProgress</name>
    <message>
        <source>Setting up connection...</source>
        <translation>Nawiązywanie połączenia...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcScanList</name>
    <message>
        <source>USB connection</source>
        <translation>Połączenie USB</translation>
    </message>
    <message>
        <source>Wireless connection</source>
        <translation>Połączenie bezprzewodowe</translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation>Połączenie szeregowe</translation>
    </message>
    <message>
        <source>GSM connection</source>
        <translation>Połączenie GSM</translation>
    </message>
    <message>
        <source>WiFi connection</source>
        <translation>Połączenie WiFi</translation>
    </message>
    <message>
        <source>Memory card connection</source>
        <translation>Połączenie przez kartę pamięci</translation>
    </message>
    <message>
        <source>Undefined connection</source>
        <translation>Połączenie nieokreślone</translation>
    </message>
    <message>
        <source>Available analyzers:</source>
        <translation>Dostępne analizatory:</translation>
    </message>
    <message>
        <source>Searching for analyzers...</source>
        <translation>Wyszukiwanie analizatorów...</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Szukaj ponownie</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>%1 [S/N: %2]%3 - %4</source>
        <translation>%1 [nr ser.: %2]%3 - %4</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcStateError</name>
    <message>
        <source>Detected card doesn't comply with performance requirements or card is broken. Please insert valid card.</source>
        <translation>Wykryta karta nie spełnia wymagań wydajnościowych lub jest uszkodzona. Należy włożyć prawidłową kartę.</translation>
    </message>
    <message>
        <source>Detected card needs to be formatted. Please complete card formatting procedure first.</source>
        <translation>Wykryta karta wymaga sformatowania. Należy najpierw przeprowadzić procedurę formatowania karty.</translation>
    </message>
    <message>
        <source>No card detected. Please insert a valid card.</source>
        <translation>Nie wykryto karty. Należy włożyć prawidłową kartę.</translation>
    </message>
    <message>
        <source>Detected card comes from another analyzer. Please enter a valid PIN.</source>
        <translation>Wykryta karta pochodzi z innego analizatora. Należy wprowadzić prawidłowy PIN.</translation>
    </message>
    <message>
        <source>Analyzer firmware update procedure detected. Please complete update procedure first.</source>
        <translation>Wykryto procedurę aktualizacji oprogramowania układowego analizatora. Należy najpierw ją zakończyć.</translation>
    </message>
    <message>
        <source>Analyzer currently connected to PC.</source>
        <translation>Analizator jest obecnie podłączony do komputera.</translation>
    </message>
    <message>
        <source>Invalid analyzer state.</source>
        <translation>Nieprawidłowy stan analizatora.</translation>
    </message>
    <message>
        <source>Invalid argument.</source>
        <translation>Nieprawidłowy argument.</translation>
    </message>
    <message>
        <source>Unable to establish connection with analyzer.</source>
        <translation>Nie można nawiązać połączenia z analizatorem.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Połączenie nawiązane</translation>
    </message>
    <message>
        <source>Firmware version: </source>
        <translation>Wersja oprogramowania układowego: </translation>
    </message>
    <message>
        <source>Hardware version: </source>
        <translation>Wersja sprzętu: </translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>Nr ser.:</translation>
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
        <translation>Dostępna aktualizacja oprogramowania układowego</translation>
    </message>
    <message>
        <source>NOTE: Analyzer's card will be formatted (all data will be removed).&lt;br/&gt;&lt;br/&gt;Before updating firmware all data should be saved. Upon completing the upgrade, and before initiating the data recording process, settings should be redone. This will help avoiding discrepancies in recorded data.</source>
        <translation>UWAGA: Karta analizatora zostanie sformatowana (wszystkie dane zostaną usunięte).&lt;br/&gt;&lt;br/&gt;Przed aktualizacją oprogramowania układowego należy zapisać wszystkie dane. Po zakończeniu aktualizacji, a przed rozpoczęciem rejestracji danych, należy ponownie wprowadzić ustawienia. Pozwoli to uniknąć rozbieżności w zarejestrowanych danych.</translation>
    </message>
    <message>
        <source>Do you want to upgrade analyzer's firmware to the latest version?</source>
        <translation>Czy zaktualizować oprogramowanie układowe analizatora do najnowszej wersji?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Firmwares changelog</source>
        <translation>Historia zmian oprogramowania układowego</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeFailure</name>
    <message>
        <source>Failure to upgrade analyzer firmware.</source>
        <translation>Błąd aktualizacji oprogramowania układowego analizatora.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeProgress</name>
    <message>
        <source>Analyzer firmware upgrade progress:</source>
        <translation>Postęp aktualizacji oprogramowania układowego analizatora:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeSuccess</name>
    <message>
        <source>Analyzer firmware upgraded successfully.</source>
        <translation>Oprogramowanie układowe analizatora zostało zaktualizowane.</translation>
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
        <translation>Następującym analizatorom wkrótce upłynie termin ważności wzorcowania:</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>Typ analizatora</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Data wzorcowania</translation>
    </message>
    <message>
        <source>Expiry date</source>
        <translation>Data ważności</translation>
    </message>
    <message>
        <source>Remind next time</source>
        <translation>Przypomnij następnym razem</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdeMain</name>
    <message>
        <source>Certificate of calibration</source>
        <translation>Świadectwo wzorcowania</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdeOutOfDate</name>
    <message>
        <source>The following analyzers are out of date:</source>
        <translation>Następujące analizatory mają nieaktualne wzorcowanie:</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>Typ analizatora</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Data wzorcowania</translation>
    </message>
    <message>
        <source>Expiry date</source>
        <translation>Data ważności</translation>
    </message>
    <message>
        <source>Remind next time</source>
        <translation>Przypomnij następnym razem</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfActiveMedia</name>
    <message>
        <source>Active media</source>
        <translation>Aktywne media</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Port szeregowy</translation>
    </message>
    <message>
        <source>TCP/IP over GSM</source>
        <translation>TCP/IP przez GSM</translation>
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
        <translation>Faza 1</translation>
    </message>
    <message>
        <source>short_minimum</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>Śr.</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>Chwil.</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>Zmień
wszystkie
kolory</translation>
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
        <translation>Faza 1</translation>
    </message>
    <message>
        <source>Phase 2</source>
        <translation>Faza 2</translation>
    </message>
    <message>
        <source>Phase 3</source>
        <translation>Faza 3</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>short_minimum</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>Śr.</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>Chwil.</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>Zmień
wszystkie
kolory</translation>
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
        <translation>Maks.</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>Śr.</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>Chwil.</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>Zmień
wszystkie
kolory</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfAnalysisColorTableEnergy</name>
    <message>
        <source>Phase 1</source>
        <translation>Faza 1</translation>
    </message>
    <message>
        <source>Phase 2</source>
        <translation>Faza 2</translation>
    </message>
    <message>
        <source>Phase 3</source>
        <translation>Faza 3</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>śr.</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>Zmień
wszystkie
kolory</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfAnalyzer</name>
    <message>
        <source>Analyzer</source>
        <translation>Analizator</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfApplication</name>
    <message>
        <source>Application</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>Display settings</source>
        <translation>Ustawienia wyświetlania</translation>
    </message>
    <message>
        <source>Updates settings</source>
        <translation>Ustawienia aktualizacji</translation>
    </message>
    <message>
        <source>Default analyzer type:</source>
        <translation>Domyślny typ analizatora:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDeviceAdd</name>
    <message>
        <source>Add device to the filter</source>
        <translation>Dodaj urządzenie do filtra</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Urządzenie:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Wybierz urządzenie</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDeviceEdit</name>
    <message>
        <source>Edit device within the filter</source>
        <translation>Edytuj urządzenie w filtrze</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Urządzenie:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Wybierz urządzenie</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDeviceRemove</name>
    <message>
        <source>Remove device from the filter</source>
        <translation>Usuń urządzenie z filtra</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Urządzenie:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDisplay</name>
    <message>
        <source>Display mode</source>
        <translation>Tryb wyświetlania</translation>
    </message>
    <message>
        <source>Open in fullscreen mode</source>
        <translation>Otwieraj w trybie pełnoekranowym</translation>
    </message>
    <message>
        <source>Show text under icons on toolbar</source>
        <translation>Pokazuj tekst pod ikonami na pasku narzędzi</translation>
    </message>
    <message>
        <source>Show start window during startup</source>
        <translation>Pokazuj okno startowe przy uruchomieniu</translation>
    </message>
    <message>
        <source>Show recording settings mode window</source>
        <translation>Pokazuj okno trybu ustawień rejestracji</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfEnergyCostCalculatorMultiZone</name>
    <message>
        <source>Billing zone I</source>
        <translation>Strefa rozliczeniowa I</translation>
    </message>
    <message>
        <source>Billing zone II</source>
        <translation>Strefa rozliczeniowa II</translation>
    </message>
    <message>
        <source>Billing zone III</source>
        <translation>Strefa rozliczeniowa III</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfImport</name>
    <message>
        <source>Excluded devices</source>
        <translation>Wykluczone urządzenia</translation>
    </message>
    <message>
        <source>CBEMA settings</source>
        <translation>Ustawienia CBEMA</translation>
    </message>
    <message>
        <source>ANSI settings</source>
        <translation>Ustawienia ANSI</translation>
    </message>
    <message>
        <source>Data analysis time settings</source>
        <translation>Ustawienia czasu analizy danych</translation>
    </message>
    <message>
        <source>Energy tariffs settings</source>
        <translation>Ustawienia taryf energii</translation>
    </message>
    <message>
        <source>Single-zone rate</source>
        <translation>Stawka jednostrefowa</translation>
    </message>
    <message>
        <source>Multi-zone rates</source>
        <translation>Stawki wielostrefowe</translation>
    </message>
    <message>
        <source>Annual rates</source>
        <translation>Stawki roczne</translation>
    </message>
    <message>
        <source>Data analysis settings</source>
        <translation>Ustawienia analizy danych</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfImportExclude</name>
    <message>
        <source>Exclude following devices:</source>
        <translation>Wyklucz następujące urządzenia:</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfImportTimeSettings</name>
    <message>
        <source>Display data analysis time according to</source>
        <translation>Wyświetlaj czas analizy danych według</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Czas lokalny</translation>
    </message>
    <message>
        <source>UTC time</source>
        <translation>Czas UTC</translation>
    </message>
    <message>
        <source>Note: Changing time setting will appear after loading analysis data.</source>
        <translation>Uwaga: Zmiana ustawienia czasu będzie widoczna po wczytaniu danych analizy.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfLanguage</name>
    <message>
        <source>Default language</source>
        <translation>Język domyślny</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Domyślny systemowy</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMedia</name>
    <message>
        <source>Connection settings</source>
        <translation>Ustawienia połączenia</translation>
    </message>
    <message>
        <source>Active media</source>
        <translation>Aktywne media</translation>
    </message>
    <message>
        <source>Serial port settings</source>
        <translation>Ustawienia portu szeregowego</translation>
    </message>
    <message>
        <source>TCP/IP over GSM</source>
        <translation>TCP/IP przez GSM</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaSerial</name>
    <message>
        <source>Ports to scan:</source>
        <translation>Porty do skanowania:</translation>
    </message>
    <message>
        <source>Update port list</source>
        <translation>Odśwież listę portów</translation>
    </message>
    <message>
        <source>Baudrates:</source>
        <translation>Prędkości transmisji:</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>Bity stopu:</translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation>Sterowanie przepływem:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Sprzętowe</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parzystość:</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Parzyste</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Nieparzyste</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Detection:</source>
        <translation>Wykrywanie:</translation>
    </message>
    <message>
        <source>Do not check other
settings than the last saved</source>
        <translation>Nie sprawdzaj ustawień
innych niż ostatnio zapisane</translation>
    </message>
    <message>
        <source>Abandon the saved settings</source>
        <translation>Porzuć zapisane ustawienia</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprs</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Defined TCP/IP addresses:</source>
        <translation>Zdefiniowane adresy TCP/IP:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adres IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Object Name:</source>
        <translation>Nazwa obiektu:</translation>
    </message>
    <message>
        <source>Scan Status:</source>
        <translation>Stan skanowania:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprsAdd</name>
    <message>
        <source>Add IP address to GPS modem</source>
        <translation>Dodaj adres IP do modemu GPS</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>IPv4:</source>
        <translation>IPv4:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprsEdit</name>
    <message>
        <source>Edit IP address to GPS modem</source>
        <translation>Edytuj adres IP modemu GPS</translation>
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
        <translation>Port:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprsRemove</name>
    <message>
        <source>Remove IP address to GPS modem</source>
        <translation>Usuń adres IP modemu GPS</translation>
    </message>
    <message>
        <source>IPv4:</source>
        <translation>IPv4:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfReport</name>
    <message>
        <source>Additional report data</source>
        <translation>Dodatkowe dane raportu</translation>
    </message>
    <message>
        <source>CSV settings</source>
        <translation>Ustawienia CSV</translation>
    </message>
    <message>
        <source>Report settings</source>
        <translation>Ustawienia raportu</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfUpdates</name>
    <message>
        <source>Check online updates</source>
        <translation>Sprawdzaj aktualizacje online</translation>
    </message>
    <message>
        <source>Check firmware updates while connecting</source>
        <translation>Sprawdzaj firmware przy łączeniu</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Rejestracje</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Zrzuty ekranu</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdqAnalysis</name>
    <message>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Zamknij bez zapisywania</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Analysis has been modified. Save changes?</source>
        <translation>Analiza została zmodyfikowana. Zapisać zmiany?</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdqSettings</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Zamknij bez zapisywania</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Settings have been modified. Save changes?</source>
        <translation>Ustawienia zostały zmodyfikowane. Zapisać zmiany?</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrForm</name>
    <message>
        <source>Report number:</source>
        <translation>Numer raportu:</translation>
    </message>
    <message>
        <source>Headline of report:</source>
        <translation>Nagłówek raportu:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Application number:</source>
        <translation>Numer zlecenia:</translation>
    </message>
    <message>
        <source>For Measurement Protocol No.:</source>
        <translation>Do protokołu pomiarów nr:</translation>
    </message>
    <message>
        <source>Permissible errors:</source>
        <translation>Błędy dopuszczalne:</translation>
    </message>
    <message>
        <source>Analyzer class</source>
        <translation>Klasa analizatora</translation>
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
        <translation>Logo firmy:</translation>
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
        <translation>3-fazowy</translation>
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
        <translation>Pobór mocy: P &gt; 0</translation>
    </message>
    <message>
        <source>Power generation: P &lt; 0</source>
        <translation>Generacja mocy: P &lt; 0</translation>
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
        <translation>Falownik (cosφ = 1)</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Moc</translation>
    </message>
    <message>
        <source>Insensitivity threshold</source>
        <translation>Próg nieczułości</translation>
    </message>
    <message>
        <source>Power insensitivity 
threshold P = 0</source>
        <translation>Próg nieczułości 
mocy P = 0</translation>
    </message>
    <message>
        <source>Power and phase</source>
        <translation>Moc i faza</translation>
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
        <translation>Brak wartości mocy falownika!</translation>
    </message>
    <message>
        <source>Conversion error!</source>
        <translation>Błąd konwersji!</translation>
    </message>
    <message>
        <source>Correct power inverter value must be between 0.01 and 100 kW.</source>
        <translation>Prawidłowa wartość mocy falownika musi mieścić się w zakresie od 0,01 do 100 kW.</translation>
    </message>
    <message>
        <source>Power insensitivity threshold value is missing!</source>
        <translation>Brak wartości progu nieczułości mocy!</translation>
    </message>
    <message>
        <source>Power insensitivity threshold value</source>
        <translation>Wartość progu nieczułości mocy</translation>
    </message>
    <message>
        <source>is above allowed threshold value of 100%!</source>
        <translation>przekracza dopuszczalną wartość progową 100%!</translation>
    </message>
    <message>
        <source>is bigger than power inverter value!</source>
        <translation>jest większa niż wartość mocy falownika!</translation>
    </message>
    <message>
        <source>must be bigger than 0.</source>
        <translation>musi być większa od 0.</translation>
    </message>
    <message>
        <source>is under limit</source>
        <translation>jest poniżej limitu</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrReportAdditionalData</name>
    <message>
        <source>Additional report data</source>
        <translation>Dodatkowe dane raportu</translation>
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
        <translation>Anuluj</translation>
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
        <translation>Przecinek</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Średnik</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inny</translation>
    </message>
    <message>
        <source>Split file</source>
        <translation>Podziel plik</translation>
    </message>
    <message>
        <source>Rows per file:</source>
        <translation>Wierszy na plik:</translation>
    </message>
    <message>
        <source>Columns per file:</source>
        <translation>Kolumn na plik:</translation>
    </message>
    <message>
        <source>Separator options</source>
        <translation>Opcje separatora</translation>
    </message>
    <message>
        <source>Text delimiter:</source>
        <translation>Ogranicznik tekstu:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrStandardChoice</name>
    <message>
        <source>for 25 harmonics</source>
        <translation>dla 25 harmonicznych</translation>
    </message>
    <message>
        <source>for 40 harmonics</source>
        <translation>dla 40 harmonicznych</translation>
    </message>
    <message>
        <source>Include U L-L</source>
        <translation>Uwzględnij U L-L</translation>
    </message>
    <message>
        <source>Exclude U L-L</source>
        <translation>Pomiń U L-L</translation>
    </message>
    <message>
        <source>Only 95% time for Un</source>
        <translation>Tylko 95% czasu dla Un</translation>
    </message>
    <message>
        <source>95% and 100% time for Un</source>
        <translation>95% i 100% czasu dla Un</translation>
    </message>
    <message>
        <source>Show tan(φ)</source>
        <translation>Pokaż tan(φ)</translation>
    </message>
    <message>
        <source>Hide tan(φ)</source>
        <translation>Ukryj tan(φ)</translation>
    </message>
    <message>
        <source>Include RVC</source>
        <translation>Uwzględnij RVC</translation>
    </message>
    <message>
        <source>Exclude RVC</source>
        <translation>Pomiń RVC</translation>
    </message>
    <message>
        <source>Show MIN/MAX</source>
        <translation>Pokaż MIN/MAKS</translation>
    </message>
    <message>
        <source>Hide MIN/MAX</source>
        <translation>Ukryj MIN/MAKS</translation>
    </message>
    <message>
        <source>Show events</source>
        <translation>Pokaż zdarzenia</translation>
    </message>
    <message>
        <source>Hide events</source>
        <translation>Ukryj zdarzenia</translation>
    </message>
    <message>
        <source>According to recorded standard (recommended)</source>
        <translation>Zgodnie z zarejestrowaną normą (zalecane)</translation>
    </message>
    <message>
        <source>According to standard:</source>
        <translation>Zgodnie z normą:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Flagged (interruptions)</source>
        <translation>Oflagowane (przerwy)</translation>
    </message>
    <message>
        <source>Flagged (swells, dips, interruptions)</source>
        <translation>Oflagowane (wzrosty, zapady, przerwy)</translation>
    </message>
    <message>
        <source>Synchronous connection</source>
        <translation>Połączenie synchroniczne</translation>
    </message>
    <message>
        <source>No synchronous connection</source>
        <translation>Brak połączenia synchronicznego</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Device nominal current (DNC)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Prąd znamionowy urządzenia (DNC)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Circuit breaker rating (CBR)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Prąd znamionowy wyłącznika (CBR)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Standard preview</source>
        <translation>Podgląd normy</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Report parameters</source>
        <translation>Parametry raportu</translation>
    </message>
    <message>
        <source>HVDC</source>
        <translation>HVDC</translation>
    </message>
    <message>
        <source>Isc value</source>
        <translation>Wartość Isc</translation>
    </message>
    <message>
        <source>Exclude data</source>
        <translation>Wyklucz dane</translation>
    </message>
    <message>
        <source>Generate report</source>
        <translation>Generuj raport</translation>
    </message>
    <message>
        <source>Mains type</source>
        <translation>Typ sieci</translation>
    </message>
    <message>
        <source>NEC220.87 Parameters</source>
        <translation>Parametry NEC220.87</translation>
    </message>
    <message>
        <source>TDD settings</source>
        <translation>Ustawienia TDD</translation>
    </message>
    <message>
        <source>Report according to standard</source>
        <translation>Raport zgodności z normą</translation>
    </message>
    <message>
        <source>Auto (%1) A</source>
        <translation>Auto (%1) A</translation>
    </message>
    <message>
        <source>No standard is selected!</source>
        <translation>Nie wybrano normy!</translation>
    </message>
    <message>
        <source>Please select any available option in power and phase section!</source>
        <translation>Należy wybrać dowolną dostępną opcję w sekcji mocy i fazy!</translation>
    </message>
    <message>
        <source>This report requires recorded data according to %1 recommendation!</source>
        <translation>Ten raport wymaga danych zarejestrowanych zgodnie z zaleceniem %1!</translation>
    </message>
    <message>
        <source>“Micro-installations up to 50 kW”</source>
        <translation>„Mikroinstalacje do 50 kW”</translation>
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
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimum</translation>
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
        <translation>Średnia (i 3 s)</translation>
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
        <translation>[miesiąc/rok]</translation>
    </message>
    <message>
        <source>[year-month]</source>
        <translation>[rok-miesiąc]</translation>
    </message>
    <message>
        <source>[month/day]</source>
        <translation>[miesiąc/dzień]</translation>
    </message>
    <message>
        <source>[month-day]</source>
        <translation>[miesiąc-dzień]</translation>
    </message>
    <message>
        <source>[day hour]</source>
        <translation>[dzień godzina]</translation>
    </message>
    <message>
        <source>[hour:minute]</source>
        <translation>[godzina:minuta]</translation>
    </message>
    <message>
        <source>[minute:second]</source>
        <translation>[minuta:sekunda]</translation>
    </message>
    <message>
        <source>[second.mSecond]</source>
        <translation>[sekunda.ms]</translation>
    </message>
    <message>
        <source>[second,mSecond]</source>
        <translation>[sekunda,ms]</translation>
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
        <translation>1-fazowy</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>1-phase with N</source>
        <translation>1-fazowy z N</translation>
    </message>
    <message>
        <source>Split-phase</source>
        <translation>Układ dwufazowy (split-phase)</translation>
    </message>
    <message>
        <source>DC + M</source>
        <translation>DC + M</translation>
    </message>
    <message>
        <source>3-phase 4-wire</source>
        <translation>3-fazowy 4-przewodowy</translation>
    </message>
    <message>
        <source>3-phase 4-wire Wye</source>
        <translation>3-fazowy 4-przewodowy, gwiazda</translation>
    </message>
    <message>
        <source>3-phase 3-wire</source>
        <translation>3-fazowy 3-przewodowy</translation>
    </message>
    <message>
        <source>3-phase 3-wire Delta</source>
        <translation>3-fazowy 3-przewodowy, trójkąt</translation>
    </message>
    <message>
        <source>3-phase 3-wire Wye</source>
        <translation>3-fazowy 3-przewodowy, gwiazda</translation>
    </message>
    <message>
        <source>2-elements</source>
        <translation>2 elementy</translation>
    </message>
    <message>
        <source>3-phase 3-wire Delta (Aron)</source>
        <translation>3-fazowy 3-przewodowy, trójkąt (Aron)</translation>
    </message>
    <message>
        <source>3-phase 3-wire Aron</source>
        <translation>3-fazowy 3-przewodowy, Aron</translation>
    </message>
    <message>
        <source>3-phase 3-wire Wye (Aron)</source>
        <translation>3-fazowy 3-przewodowy, gwiazda (Aron)</translation>
    </message>
    <message>
        <source>2½ element (no V L2)</source>
        <translation>2½ elementu (bez U L2)</translation>
    </message>
    <message>
        <source>3-phase open delta</source>
        <translation>3-fazowy, otwarty trójkąt</translation>
    </message>
    <message>
        <source>Transducers: 3-phase 4-wire</source>
        <translation>Przekładniki: 3-fazowy 4-przewodowy</translation>
    </message>
    <message>
        <source>Transducers: 3-phase 3-wire</source>
        <translation>Przekładniki: 3-fazowy 3-przewodowy</translation>
    </message>
    <message>
        <source>Transducers: 3-phase (2 PT's, 2-elements)</source>
        <translation>Przekładniki: 3-fazowy (2 przekładniki napięciowe, 2 elementy)</translation>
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
        <translation>Wykresy stanów przejściowych</translation>
    </message>
    <message>
        <source>Transients charts (sampling frequency %1)</source>
        <translation>Wykresy stanów przejściowych (częstotliwość próbkowania %1)</translation>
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
        <translation>maks.</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>śr.</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>chwil.</translation>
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
        <translation>Stan przejściowy</translation>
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
        <translation>Zakres</translation>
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
        <translation>dowolna</translation>
    </message>
    <message>
        <source>Polyphase Dip</source>
        <translation>Zapad wielofazowy</translation>
    </message>
    <message>
        <source>Polyphase Swell</source>
        <translation>Wzrost wielofazowy</translation>
    </message>
    <message>
        <source>Polyphase Interruption</source>
        <translation>Przerwa wielofazowa</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Polyphase RVC</source>
        <translation>RVC wielofazowa</translation>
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
        <translation>dzień</translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation>mies.</translation>
    </message>
    <message>
        <source>YEAR</source>
        <translation>rok</translation>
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
        <translation>[tydz.]</translation>
    </message>
    <message>
        <source>[harmonic order]</source>
        <translation>[rząd harmonicznej]</translation>
    </message>
    <message>
        <source>[interharmonic order]</source>
        <translation>[rząd interharmonicznej]</translation>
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
        <translation>Limity U</translation>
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
        <translation>Czas</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaAggregatedData</name>
    <message>
        <source>Flag &amp; time</source>
        <translation>Flaga i czas</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Oscillogram</source>
        <translation>Oscylogram</translation>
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
        <translation>Data</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>maks.</translation>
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
        <translation>Flagi</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaEventData</name>
    <message>
        <source>Mark</source>
        <translation>Znacznik</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Polyph.</source>
        <translation>Wielof.</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Flagi</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Extremum</source>
        <translation>Ekstremum</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Próg</translation>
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
        <translation>Przebieg</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaHistoryProjectionEvents</name>
    <message>
        <source>Current I</source>
        <translation>Prąd I</translation>
    </message>
    <message>
        <source>Crest factor U</source>
        <translation>Wsp. szczytu U</translation>
    </message>
    <message>
        <source>Crest factor I</source>
        <translation>Wsp. szczytu I</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Częstotliwość f</translation>
    </message>
    <message>
        <source>Power P</source>
        <translation>Moc P</translation>
    </message>
    <message>
        <source>Power Q&lt;sub&gt;B&lt;/sub&gt;</source>
        <translation>Moc Q&lt;sub&gt;B&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Power S</source>
        <translation>Moc S</translation>
    </message>
    <message>
        <source>Power D</source>
        <translation>Moc D</translation>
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
        <translation>Energia P</translation>
    </message>
    <message>
        <source>Energy Q</source>
        <translation>Energia Q</translation>
    </message>
    <message>
        <source>Energy S</source>
        <translation>Energia S</translation>
    </message>
    <message>
        <source>Harmonics U</source>
        <translation>Harmoniczne U</translation>
    </message>
    <message>
        <source>Harmonics I</source>
        <translation>Harmoniczne I</translation>
    </message>
    <message>
        <source>Voltage DC</source>
        <translation>Napięcie DC</translation>
    </message>
    <message>
        <source>Current DC</source>
        <translation>Prąd DC</translation>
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
        <translation>Wsp. K</translation>
    </message>
    <message>
        <source>Unbalance U</source>
        <translation>Asymetria U</translation>
    </message>
    <message>
        <source>Unbalance I</source>
        <translation>Asymetria I</translation>
    </message>
    <message>
        <source>Flicker Pst</source>
        <translation>Migotanie Pst</translation>
    </message>
    <message>
        <source>Flicker Plt</source>
        <translation>Migotanie Plt</translation>
    </message>
    <message>
        <source>Interharmonics U</source>
        <translation>Interharmoniczne U</translation>
    </message>
    <message>
        <source>Interharmonics I</source>
        <translation>Interharmoniczne I</translation>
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
        <translation>Sygnały sterujące UR1</translation>
    </message>
    <message>
        <source>Control signals UR2</source>
        <translation>Sygnały sterujące UR2</translation>
    </message>
    <message>
        <source>Transient</source>
        <translation>Stan przejściowy</translation>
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
        <translation>Moc Q&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Power S&lt;sub&gt;N&lt;/sub&gt;</source>
        <translation>Moc S&lt;sub&gt;N&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Swells</source>
        <translation>Wzrosty</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Zapady</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Przerwy</translation>
    </message>
    <message>
        <source>Energy </source>
        <translation>Energia </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaHistoryProjectionGeneral</name>
    <message>
        <source>Measurements (Standard)</source>
        <translation>Pomiary (norma)</translation>
    </message>
    <message numerus="yes">
        <source>Measurements (Standard) %n</source>
        <translation>
            <numerusform>Pomiary (norma) %n</numerusform>
            <numerusform>Pomiary (norma) %n</numerusform>
            <numerusform>Pomiary (norma) %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Measurements (User)</source>
        <translation>Pomiary (użytkownika)</translation>
    </message>
    <message numerus="yes">
        <source>Measurements (User) %n</source>
        <translation>
            <numerusform>Pomiary (użytkownika) %n</numerusform>
            <numerusform>Pomiary (użytkownika) %n</numerusform>
            <numerusform>Pomiary (użytkownika) %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Zdarzenia</translation>
    </message>
    <message numerus="yes">
        <source>Events %n</source>
        <translation>
            <numerusform>Zdarzenia %n</numerusform>
            <numerusform>Zdarzenia %n</numerusform>
            <numerusform>Zdarzenia %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waveforms (Standard)</source>
        <translation>Przebiegi (norma)</translation>
    </message>
    <message numerus="yes">
        <source>Waveforms (Standard) %n</source>
        <translation>
            <numerusform>Przebiegi (norma) %n</numerusform>
            <numerusform>Przebiegi (norma) %n</numerusform>
            <numerusform>Przebiegi (norma) %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waveforms (User)</source>
        <translation>Przebiegi (użytkownika)</translation>
    </message>
    <message numerus="yes">
        <source>Waveforms (User) %n</source>
        <translation>
            <numerusform>Przebiegi (użytkownika) %n</numerusform>
            <numerusform>Przebiegi (użytkownika) %n</numerusform>
            <numerusform>Przebiegi (użytkownika) %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waveforms (Events)</source>
        <translation>Przebiegi (zdarzenia)</translation>
    </message>
    <message numerus="yes">
        <source>Waveforms (Events) %n</source>
        <translation>
            <numerusform>Przebiegi (zdarzenia) %n</numerusform>
            <numerusform>Przebiegi (zdarzenia) %n</numerusform>
            <numerusform>Przebiegi (zdarzenia) %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaHistoryProjectionMeasurements</name>
    <message>
        <source>Voltage</source>
        <translation>Napięcie</translation>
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
        <translation>L+/L-</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Prąd</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Crest factor</source>
        <translation>Współczynnik szczytu</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Moc</translation>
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
        <translation>Energia</translation>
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
        <translation>Harmoniczne</translation>
    </message>
    <message>
        <source>Harmonics phase angles</source>
        <translation>Kąty fazowe harmonicznych</translation>
    </message>
    <message>
        <source>Harmonics power</source>
        <translation>Moc harmonicznych</translation>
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
        <translation>Interharmoniczne</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>Wsp. K</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>Asymetria</translation>
    </message>
    <message>
        <source>Symmetrical component</source>
        <translation>Składowa symetryczna</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>Migotanie światła</translation>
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
        <translation>Sygnały sterujące</translation>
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
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Oscillograms</source>
        <translation>Oscylogramy</translation>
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
        <translation>Konfiguracja nr %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaLineMeasurementsModel</name>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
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
        <translation>Jedn.</translation>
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
        <translation>Jedn.</translation>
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
        <translation>Jednostka</translation>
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
        <translation>Suma</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlPhasorAsymmetryTable</name>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>Asymetria</translation>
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
        <translation>Typ</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmstDataRetrievalQTableModel</name>
    <message>
        <source>Recording</source>
        <translation>Rejestracja</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Zakres</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmstDataRetrievalScreenQTableModel</name>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Screen name</source>
        <translation>Nazwa ekranu</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CpaPlotMeasurement</name>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>Voltage DC</source>
        <translation>Napięcie DC</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Prąd</translation>
    </message>
    <message>
        <source>Current DC</source>
        <translation>Prąd DC</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>Współczynnik szczytu napięcia</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>Współczynnik szczytu prądu</translation>
    </message>
    <message>
        <source>Voltage unbalance</source>
        <translation>Asymetria napięć</translation>
    </message>
    <message>
        <source>Current unbalance</source>
        <translation>Asymetria prądów</translation>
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
        <translation>Harmoniczne napięcia</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>Harmoniczne prądu</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Współczynnik mocy</translation>
    </message>
    <message>
        <source>cos(φ)</source>
        <translation>cos(φ)</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>Moc czynna</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Moc bierna</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>Moc pozorna</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Moc odkształcenia</translation>
    </message>
    <message>
        <source>Active energy consumed</source>
        <translation>Energia czynna pobrana</translation>
    </message>
    <message>
        <source>Active energy supplied</source>
        <translation>Energia czynna oddana</translation>
    </message>
    <message>
        <source>Reactive energy consumed</source>
        <translation>Energia bierna pobrana</translation>
    </message>
    <message>
        <source>Reactive energy supplied</source>
        <translation>Energia bierna oddana</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>Energia pozorna</translation>
    </message>
    <message>
        <source>Harmonics phase angles</source>
        <translation>Kąty fazowe harmonicznych</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Moc czynna harmonicznych</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Moc bierna harmonicznych</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>Wsp. K</translation>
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
        <translation>Interharmoniczne napięcia</translation>
    </message>
    <message>
        <source>Current interharmonics</source>
        <translation>Interharmoniczne prądu</translation>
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
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Waveforms</source>
        <translation>Przebiegi</translation>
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
        <translation>Energia bierna L+</translation>
    </message>
    <message>
        <source>Reactive energy C-</source>
        <translation>Energia bierna C-</translation>
    </message>
    <message>
        <source>Reactive energy L-</source>
        <translation>Energia bierna L-</translation>
    </message>
    <message>
        <source>Reactive energy C+</source>
        <translation>Energia bierna C+</translation>
    </message>
    <message>
        <source>TDD</source>
        <translation>TDD</translation>
    </message>
    <message>
        <source>Positive active power</source>
        <translation>Dodatnia moc czynna</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CpcTariffMultiZone</name>
    <message>
        <source>Caution! There has been conflict zones %1 period %2 to %3 the days of the week : %4</source>
        <translation>Uwaga! Wystąpił konflikt stref %1 w okresie od %2 do %3 w dniach tygodnia: %4</translation>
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
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimum</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgAggregationCheckPrivate</name>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>Instantaneous</source>
        <translation>Chwilowa</translation>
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
        <translation>Wybierz kolor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgColorSelector</name>
    <message>
        <source>Select color</source>
        <translation>Wybierz kolor</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgConfigurationMenu</name>
    <message>
        <source>Standard</source>
        <translation>Norma</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Prąd</translation>
    </message>
    <message>
        <source>Power and energy</source>
        <translation>Moc i energia</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmoniczne</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Interharmoniczne</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message>
        <source>Configuration No. 1</source>
        <translation>Konfiguracja nr 1</translation>
    </message>
    <message>
        <source>Configuration No. 2</source>
        <translation>Konfiguracja nr 2</translation>
    </message>
    <message>
        <source>Configuration No. 3</source>
        <translation>Konfiguracja nr 3</translation>
    </message>
    <message>
        <source>Configuration No. 4</source>
        <translation>Konfiguracja nr 4</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste (Configuration No. %1)</source>
        <translation>Wklej (konfiguracja nr %1)</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>The settings of Configuration No. %1 could not be copied.</source>
        <translation>Nie można skopiować ustawień konfiguracji nr %1.</translation>
    </message>
    <message>
        <source>The copied settings could not be pasted onto Configuration No. %1.</source>
        <translation>Nie można wkleić skopiowanych ustawień do konfiguracji nr %1.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgConfigurationMenuAnalysis</name>
    <message>
        <source>Standard</source>
        <translation>Norma</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Prąd</translation>
    </message>
    <message>
        <source>Power and energy</source>
        <translation>Moc i energia</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmoniczne</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Interharmoniczne</translation>
    </message>
    <message>
        <source>Analyzer</source>
        <translation>Analizator</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Ustawienia rejestracji</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja</translation>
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
        <translation>Czas: %1%2
Napięcie: %3%4</translation>
    </message>
    <message>
        <source>Previous point</source>
        <translation>Poprzedni punkt</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Następny punkt</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Dodaj punkt</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Usuń punkt</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>Typ połączenia</translation>
    </message>
    <message>
        <source>Manhattan</source>
        <translation>Schodkowa</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Liniowa</translation>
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
        <translation>Sygnał: %1%2
Próg: %3%4</translation>
    </message>
    <message>
        <source>Previous point</source>
        <translation>Poprzedni punkt</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Następny punkt</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgEventsPreviewPage</name>
    <message>
        <source>Grouped</source>
        <translation>Zgrupowane</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Oddzielne</translation>
    </message>
    <message>
        <source>[DEVEL] All</source>
        <translation>[DEVEL] Wszystkie</translation>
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
        <translation>Wartość/czas trwania</translation>
    </message>
    <message>
        <source>ANSI/CBEMA</source>
        <translation>ANSI/CBEMA</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Przebieg</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>Raport użytkownika</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgHistoryRange</name>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minut</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 godzina</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dzień</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 tydzień</translation>
    </message>
    <message>
        <source>weeks: %1 </source>
        <translation>tygodnie: %1 </translation>
    </message>
    <message>
        <source>days: %1 </source>
        <translation>dni: %1 </translation>
    </message>
    <message>
        <source>time: %1 </source>
        <translation>czas: %1 </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgMemoryAllocation</name>
    <message>
        <source>Configuration point memory allocation</source>
        <translation>Przydział pamięci punktów konfiguracji</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Razem:</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Dostępne:</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>Wolne:</translation>
    </message>
    <message>
        <source>Configuration
No.</source>
        <translation>Konfiguracja
nr</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>Przydział pamięci</translation>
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
        <translation>Anuluj</translation>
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
        <translation>Wolne</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgStatusBar</name>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Analyzer:</source>
        <translation>Analizator:</translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>Nr ser.:</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>local</source>
        <translation>lokalny</translation>
    </message>
    <message>
        <source>Time data: </source>
        <translation>Czas danych: </translation>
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
        <translation>%1 strefa rozliczeniowa</translation>
    </message>
    <message>
        <source>%1 billing zones</source>
        <translation>Strefy rozliczeniowe: %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTimelineSelectorDate</name>
    <message>
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Resumption</source>
        <translation>Wznowienie</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Pamięć</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Akumulator</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karta</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznane</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTimelineSelectorMenu</name>
    <message>
        <source>Configuration No. %1</source>
        <translation>Konfiguracja nr %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTwix</name>
    <message>
        <source>Receive settings</source>
        <translation>Odbierz ustawienia</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Send all
configurations</source>
        <translation>Wyślij wszystkie
konfiguracje</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Send selected
configuration</source>
        <translation>Wyślij wybraną
konfigurację</translation>
    </message>
    <message>
        <source>Analyzer</source>
        <translation>Analizator</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokalne</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgVScale</name>
    <message>
        <source>Largest zoom</source>
        <translation>Maks. powiększenie</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Whole view</source>
        <translation>Cały widok</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgeViewport</name>
    <message>
        <source>Marker: %1</source>
        <translation>Znacznik: %1</translation>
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
        <translation>Znacznik swobodny</translation>
    </message>
    <message>
        <source>Comparison Mode</source>
        <translation>Tryb porównania</translation>
    </message>
    <message>
        <source>Hide First Harmonic</source>
        <translation>Ukryj pierwszą harmoniczną</translation>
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
        <translation>Oddzielne wykresy</translation>
    </message>
    <message>
        <source>Curve type</source>
        <translation>Typ krzywej</translation>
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
        <translation>Obróć w lewo</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Obróć w prawo</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrGraphDetailsPrivate</name>
    <message>
        <source>Event data</source>
        <translation>Dane zdarzenia</translation>
    </message>
    <message>
        <source>Graph data</source>
        <translation>Dane wykresu</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Time span / Event span</source>
        <translation>Przedział czasu / czas zdarzenia</translation>
    </message>
    <message>
        <source>Time span</source>
        <translation>Przedział czasu</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Koniec</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrMarkerContainer</name>
    <message>
        <source>Difference 1-2</source>
        <translation>Różnica 1-2</translation>
    </message>
    <message>
        <source>Difference 2-3</source>
        <translation>Różnica 2-3</translation>
    </message>
    <message>
        <source>Difference 1-3</source>
        <translation>Różnica 1-3</translation>
    </message>
    <message>
        <source>Value %1: </source>
        <translation>Wartość %1: </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrRangeModifier</name>
    <message>
        <source>Graph scale sets</source>
        <translation>Zestawy skal wykresu</translation>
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
        <translation>Maksimum</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrRangeModifierPrivate</name>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrVerticalRangeChoice</name>
    <message>
        <source>Set scale</source>
        <translation>Ustaw skalę</translation>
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
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Alt+Return</source>
        <translation>Alt+Return</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Connect selected</source>
        <translation>Połącz z wybranym</translation>
    </message>
    <message>
        <source>Connect selected </source>
        <translation>Połącz z wybranym </translation>
    </message>
    <message>
        <source>Ctrl+Shift+Return</source>
        <translation>Ctrl+Shift+Return</translation>
    </message>
    <message>
        <source>Certificate of Calibration</source>
        <translation>Świadectwo wzorcowania</translation>
    </message>
    <message>
        <source>Validity period:</source>
        <translation>Okres ważności:</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 miesięcy</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 miesięcy</translation>
    </message>
    <message>
        <source>18 months</source>
        <translation>18 miesięcy</translation>
    </message>
    <message>
        <source>24 months</source>
        <translation>24 miesiące</translation>
    </message>
    <message>
        <source>Remind before:</source>
        <translation>Przypomnij przed:</translation>
    </message>
    <message>
        <source>week</source>
        <translation>tydzień</translation>
    </message>
    <message>
        <source>two weeks</source>
        <translation>dwa tygodnie</translation>
    </message>
    <message>
        <source>month</source>
        <translation>miesiąc</translation>
    </message>
    <message>
        <source>Registered devices</source>
        <translation>Zarejestrowane urządzenia</translation>
    </message>
    <message>
        <source>The analyzer database could not be saved: the change is lost when the program ends.</source>
        <translation>Nie można zapisać bazy analizatorów: zmiana zostanie utracona po zamknięciu programu.</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Pasek narzędzi</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiAnalyzerSettings</name>
    <message>
        <source>Analyzer type</source>
        <translation>Typ analizatora</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>Przydział pamięci</translation>
    </message>
    <message>
        <source>GPS synchronization</source>
        <translation>Synchronizacja GPS</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiAnalyzerSimple</name>
    <message>
        <source>Analyzer type</source>
        <translation>Typ analizatora</translation>
    </message>
    <message>
        <source>GPS synchronization</source>
        <translation>Synchronizacja GPS</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiConfiguration</name>
    <message>
        <source>Main settings</source>
        <translation>Ustawienia główne</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Ustawienia rejestracji</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>Podgląd bieżący</translation>
    </message>
    <message>
        <source>Color settings</source>
        <translation>Ustawienia kolorów</translation>
    </message>
    <message>
        <source>Data analysis</source>
        <translation>Analiza danych</translation>
    </message>
    <message>
        <source>Report settings</source>
        <translation>Ustawienia raportu</translation>
    </message>
    <message>
        <source>Media settings</source>
        <translation>Ustawienia mediów</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Fabryczne</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>AppConfigScreen</source>
        <translation>Ekran konfiguracji aplikacji</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Ctrl+Enter</source>
        <translation>Ctrl+Enter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Pasek narzędzi</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiCurrentSettings</name>
    <message>
        <source>Basic</source>
        <translation>Podstawowe</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiHarmonicsSettings</name>
    <message>
        <source>Voltage</source>
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Prąd</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Dodatkowe</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiInterharmonicsSettings</name>
    <message>
        <source>Voltage</source>
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Prąd</translation>
    </message>
    <message>
        <source>Control Signals</source>
        <translation>Sygnały sterujące</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiPointSettings</name>
    <message>
        <source>Basic</source>
        <translation>Podstawowe</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Dodatkowe</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Rejestracja</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiPowerSettings</name>
    <message>
        <source>Power</source>
        <translation>Moc</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Dodatkowe</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReport50160</name>
    <message>
        <source>Report according to standard</source>
        <translation>Raport zgodności z normą</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReportEnergyCost</name>
    <message>
        <source>Report energy cost calculator</source>
        <translation>Raport kalkulatora kosztów energii</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReportSummarize</name>
    <message>
        <source>Table Summary</source>
        <translation>Podsumowanie tabelaryczne</translation>
    </message>
    <message>
        <source>Number of parameters:</source>
        <translation>Liczba parametrów:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReportUser</name>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Included data </source>
        <translation>Uwzględnione dane </translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Od:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>Span:</source>
        <translation>Zakres:</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>Raport użytkownika</translation>
    </message>
    <message>
        <source>Number of samples:</source>
        <translation>Liczba próbek:</translation>
    </message>
    <message>
        <source>Number of measurements:</source>
        <translation>Liczba pomiarów:</translation>
    </message>
    <message>
        <source>Number of events:</source>
        <translation>Liczba zdarzeń:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Czas:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiStandardSettings</name>
    <message>
        <source>Basic</source>
        <translation>Podstawowe</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiStatus</name>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Recording running</source>
        <translation>Rejestracja w toku</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Rejestracja zatrzymana</translation>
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
        <translation>CZAS</translation>
    </message>
    <message>
        <source> (%1 used)</source>
        <translation> (wykorzystano %1)</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Memory available for
Configuration No.</source>
        <translation>Pamięć dostępna dla
konfiguracji nr</translation>
    </message>
    <message>
        <source>Memory available for
Configuration No. %1</source>
        <translation>Pamięć dostępna dla
konfiguracji nr %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiVoltageSettings</name>
    <message>
        <source>Basic</source>
        <translation>Podstawowe</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Dodatkowe</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwmAnalysisGeneralContextMenu</name>
    <message>
        <source>Column width auto-adjustment</source>
        <translation>Automatyczne dopasowanie szerokości kolumn</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwmMeasurmentsPreviewContextMenu</name>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwpTableHarmonics</name>
    <message>
        <source>Harmonic values</source>
        <translation>Wartości harmonicznych</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwpTableInterharmonics</name>
    <message>
        <source>Harmonic values</source>
        <translation>Wartości harmonicznych</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwpTableMeasurements</name>
    <message>
        <source>Voltage</source>
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Prąd</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Moc</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Współczynnik</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>Asymetria</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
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
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Prąd</translation>
    </message>
    <message>
        <source>cos(φ)</source>
        <translation>cos(φ)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsAnalysis</name>
    <message>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Analysis %1[%2] %3 %4</source>
        <translation>Analiza %1[%2] %3 %4</translation>
    </message>
    <message>
        <source>Configuration No.</source>
        <translation>Konfiguracja nr</translation>
    </message>
    <message>
        <source>These screenshots could not be saved in %1:</source>
        <translation>Nie można zapisać tych zrzutów ekranu w %1:</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Zrzuty ekranu</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsAnalyzerBase</name>
    <message>
        <source>Analyzer database</source>
        <translation>Baza analizatorów</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsAnalyzerSettings</name>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Analyzer settings</source>
        <translation>Ustawienia analizatora</translation>
    </message>
    <message>
        <source>Time and
Security</source>
        <translation>Czas i
bezpieczeństwo</translation>
    </message>
    <message>
        <source>Probes
Phase</source>
        <translation>Fazy
sond</translation>
    </message>
    <message>
        <source>Wireless
Communication</source>
        <translation>Komunikacja
bezprzewodowa</translation>
    </message>
    <message>
        <source>Serial
Communication</source>
        <translation>Komunikacja
szeregowa</translation>
    </message>
    <message>
        <source>Additional
Settings</source>
        <translation>Ustawienia
dodatkowe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsConfig</name>
    <message>
        <source>Program settings</source>
        <translation>Ustawienia programu</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsLiveMode</name>
    <message>
        <source>Waveforms</source>
        <translation>Przebiegi</translation>
    </message>
    <message>
        <source>Timeplots</source>
        <translation>Wykresy czasowe</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>Phasors</source>
        <translation>Wskazy</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmoniczne</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Interharmoniczne</translation>
    </message>
    <message>
        <source>Configuration No.</source>
        <translation>Konfiguracja nr</translation>
    </message>
    <message>
        <source>Configuration No. %1</source>
        <translation>Konfiguracja nr %1</translation>
    </message>
    <message>
        <source>Live mode: %1</source>
        <translation>Podgląd bieżący: %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsMain</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Vantrel-manual-GB.pdf</source>
        <translation>Vantrel-manual-GB.pdf</translation>
    </message>
    <message>
        <source>The manual was not found:</source>
        <translation>Nie znaleziono instrukcji obsługi:</translation>
    </message>
    <message>
        <source>The manual could not be opened:</source>
        <translation>Nie można otworzyć instrukcji obsługi:</translation>
    </message>
    <message>
        <source>Standard settings update</source>
        <translation>Aktualizacja ustawień norm</translation>
    </message>
    <message>
        <source>Updated default standard settings:</source>
        <translation>Zaktualizowane domyślne ustawienia norm:</translation>
    </message>
    <message>
        <source>Cannot access firmware directory</source>
        <translation>Brak dostępu do katalogu oprogramowania układowego</translation>
    </message>
    <message>
        <source>ONLINE_UPDATES</source>
        <translation>Aktualizacja online</translation>
    </message>
    <message>
        <source>UPDATE_NOT_NEEDED</source>
        <translation>Zainstalowana jest już najnowsza wersja programu.</translation>
    </message>
    <message>
        <source>UPDATE_FAILED</source>
        <translation>Aktualizacja programu nie powiodła się.</translation>
    </message>
    <message>
        <source>UPDATE_NOT_CONNECTED</source>
        <translation>Nie można połączyć się z serwerem aktualizacji. Należy sprawdzić połączenie z Internetem.</translation>
    </message>
    <message>
        <source>The advanced recording settings are not saved.</source>
        <translation>Zaawansowane ustawienia rejestracji nie są zapisane.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsPlot</name>
    <message>
        <source>Plot</source>
        <translation>Wykres</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsRecordingSettings</name>
    <message>
        <source>Advanced recording settings [%1]%2</source>
        <translation>Zaawansowane ustawienia rejestracji [%1]%2</translation>
    </message>
    <message>
        <source>Advanced recording settings%1</source>
        <translation>Zaawansowane ustawienia rejestracji%1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsReport</name>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsStatus</name>
    <message>
        <source>Control</source>
        <translation>Sterowanie</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvAnalysis</name>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>The analysis could not be saved as %1.</source>
        <translation>Nie można zapisać analizy jako %1.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvAnalyzerGps</name>
    <message>
        <source>Time resynchronisation threshold</source>
        <translation>Próg ponownej synchronizacji czasu</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Resynchronisation factor</source>
        <translation>Współczynnik ponownej synchronizacji</translation>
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
        <translation>Przydział</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvAnalyzerType</name>
    <message>
        <source>S/N: %1</source>
        <translation>Nr ser.: %1</translation>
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
        <translation>Konfiguracja nr</translation>
    </message>
    <message>
        <source>Memory space utilization</source>
        <translation>Wykorzystanie pamięci</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Delete data after reading</source>
        <translation>Usuń dane po odczycie</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>Odczytaj dane</translation>
    </message>
    <message>
        <source>Note: 
Some functions in simulators are presented in considerable simplifications. 
The check boxes above are fully configurable only if you are connected to a real power quality analyzer. 
In simulator mode measurement points will be downloaded all together.</source>
        <translation>Uwaga: 
Niektóre funkcje w symulatorach są przedstawione w znacznym uproszczeniu. 
Powyższe pola wyboru można w pełni konfigurować tylko po połączeniu z rzeczywistym analizatorem jakości energii. 
W trybie symulatora punkty pomiarowe zostaną pobrane wszystkie razem.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvGeneralPreview</name>
    <message>
        <source>Write time:</source>
        <translation>Czas zapisu:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Źródło:</translation>
    </message>
    <message>
        <source>Waveform: </source>
        <translation>Przebieg: </translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Prąd</translation>
    </message>
    <message>
        <source>Begin:</source>
        <translation>Początek:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Koniec:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Okres:</translation>
    </message>
    <message>
        <source>Threshold value:</source>
        <translation>Wartość progowa:</translation>
    </message>
    <message>
        <source>Extreme value:</source>
        <translation>Wartość ekstremalna:</translation>
    </message>
    <message>
        <source>Average value:</source>
        <translation>Wartość średnia:</translation>
    </message>
    <message>
        <source>Event type: </source>
        <translation>Typ zdarzenia: </translation>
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
        <translation>Współczynniki</translation>
    </message>
    <message>
        <source>Hide first harmonic</source>
        <translation>Ukryj pierwszą harmoniczną</translation>
    </message>
    <message>
        <source>Alt+Shift+1</source>
        <translation>Alt+Shift+1</translation>
    </message>
    <message>
        <source>Voltage limits</source>
        <translation>Limity napięcia</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Hold first harmonic</source>
        <translation>Zatrzymaj pierwszą harmoniczną</translation>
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
        <translation>THD prądu</translation>
    </message>
    <message>
        <source>Current harmonics amplitudes</source>
        <translation>Amplitudy harmonicznych prądu</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits (relative to the fundamental)</source>
        <translation>Limity amplitud harmonicznych (względem składowej podstawowej)</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits</source>
        <translation>Limity amplitud harmonicznych</translation>
    </message>
    <message>
        <source>Max [A]</source>
        <translation>Maks. [A]</translation>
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
        <translation>THD napięcia</translation>
    </message>
    <message>
        <source>Voltage harmonics amplitudes</source>
        <translation>Amplitudy harmonicznych napięcia</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits (relative to the fundamental)</source>
        <translation>Limity amplitud harmonicznych (względem składowej podstawowej)</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits</source>
        <translation>Limity amplitud harmonicznych</translation>
    </message>
    <message>
        <source>Max [V]</source>
        <translation>Maks. [V]</translation>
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
        <translation>Wykryto puste pliki.</translation>
    </message>
    <message>
        <source>Invalid data records detected (%1%2).</source>
        <translation>Wykryto nieprawidłowe rekordy danych (%1%2).</translation>
    </message>
    <message>
        <source>Press OK button to skip invalid data and proceed to data analysis.</source>
        <translation>Należy nacisnąć przycisk OK, aby pominąć nieprawidłowe dane i przejść do analizy danych.</translation>
    </message>
    <message>
        <source>%1 aggregate records of %2 bytes do not match the lengths the recording's settings give (%3): their values were not imported.</source>
        <translation>%1 rekordów agregacji o długości %2 bajtów nie odpowiada długościom podanym w ustawieniach rejestracji (%3): ich wartości nie zostały zaimportowane.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvImportVtl10</name>
    <message>
        <source>Importing data from legacy file format</source>
        <translation>Import danych ze starszego formatu pliku</translation>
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
        <translation>TID prądu</translation>
    </message>
    <message>
        <source>Current interharmonics amplitudes</source>
        <translation>Amplitudy interharmonicznych prądu</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits (relative to the fundamental)</source>
        <translation>Limity amplitud interharmonicznych (względem składowej podstawowej)</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits</source>
        <translation>Limity amplitud interharmonicznych</translation>
    </message>
    <message>
        <source>Max [A]</source>
        <translation>Maks. [A]</translation>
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
        <translation>TID napięcia</translation>
    </message>
    <message>
        <source>Voltage interharmonics amplitudes</source>
        <translation>Amplitudy interharmonicznych napięcia</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits (relative to the fundamental)</source>
        <translation>Limity amplitud interharmonicznych (względem składowej podstawowej)</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits</source>
        <translation>Limity amplitud interharmonicznych</translation>
    </message>
    <message>
        <source>Max [V]</source>
        <translation>Maks. [V]</translation>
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
        <translation>Konfiguracja parametrów</translation>
    </message>
    <message>
        <source>THD relative to</source>
        <translation>THD względem</translation>
    </message>
    <message>
        <source>Fundamental</source>
        <translation>Składowa podstawowa</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Energy display</source>
        <translation>Wyświetlanie energii</translation>
    </message>
    <message>
        <source>Total energy</source>
        <translation>Energia całkowita</translation>
    </message>
    <message>
        <source>Session energy</source>
        <translation>Energia sesji</translation>
    </message>
    <message>
        <source>Energy cost calculator</source>
        <translation>Kalkulator kosztów energii</translation>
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
        <translation>Wykres czasowy</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmoniczne</translation>
    </message>
    <message>
        <source>Alt+H</source>
        <translation>Alt+H</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Interharmoniczne</translation>
    </message>
    <message>
        <source>Alt+I</source>
        <translation>Alt+I</translation>
    </message>
    <message>
        <source>Report according to standard</source>
        <translation>Raport zgodności z normą</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>CSV report</source>
        <translation>Raport CSV</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>Raport użytkownika</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>Energy cost report</source>
        <translation>Raport kosztów energii</translation>
    </message>
    <message>
        <source>Alt+Y</source>
        <translation>Alt+Y</translation>
    </message>
    <message>
        <source>Quick summary</source>
        <translation>Szybkie podsumowanie</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Przebieg</translation>
    </message>
    <message>
        <source>Graphical Summary</source>
        <translation>Podsumowanie graficzne</translation>
    </message>
    <message>
        <source>Not enough data.</source>
        <translation>Za mało danych.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvMeasurementsPreviewReport50160</name>
    <message>
        <source>Values of limits not specified in the regulation have been adopted from the regulation for medium voltages.</source>
        <translation>Wartości limitów nieokreślone w przepisach przyjęto z przepisów dla średnich napięć.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvMeasurementsPreviewReportUser</name>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Nie można zapisać raportu jako %1.</translation>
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
        <translation>Niedostępne</translation>
    </message>
    <message>
        <source>CANNOT_DETERMINE</source>
        <translation>Nie można określić</translation>
    </message>
    <message>
        <source>CORRECT</source>
        <translation>Prawidłowa</translation>
    </message>
    <message>
        <source>INCORRECT</source>
        <translation>Nieprawidłowa</translation>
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
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Probes setup</source>
        <translation>Konfiguracja sond</translation>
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
        <translation>Cęgi prądowe</translation>
    </message>
    <message>
        <source>Voltage transducers</source>
        <translation>Przekładniki napięciowe</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source> max = </source>
        <translation> maks. = </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvPointAdditional</name>
    <message>
        <source>Waveforms</source>
        <translation>Przebiegi</translation>
    </message>
    <message>
        <source>RMS 1/2</source>
        <translation>RMS 1/2</translation>
    </message>
    <message>
        <source>Recording time:</source>
        <translation>Czas rejestracji:</translation>
    </message>
    <message>
        <source>Pretrigger time:</source>
        <translation>Czas przed wyzwoleniem:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Log external temperature</source>
        <translation>Rejestruj temperaturę zewnętrzną</translation>
    </message>
    <message>
        <source>Control signals</source>
        <translation>Sygnały sterujące</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvR57DataRetrieval</name>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>Odczytaj dane</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvR57DataRetrievalScreen</name>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>Odczytaj dane</translation>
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
        <translation>Nie można zapisać rejestracji jako %1.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasAdditional</name>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Heater</source>
        <translation>Grzałka</translation>
    </message>
    <message>
        <source>Heater enabled</source>
        <translation>Grzałka włączona</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasClamps</name>
    <message>
        <source>Probes setup</source>
        <translation>Konfiguracja sond</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Odwrócone</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>(Auto)</source>
        <translation>(Auto)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>(from settings)</source>
        <translation>(z ustawień)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasSerial</name>
    <message>
        <source>Parity:</source>
        <translation>Parzystość:</translation>
    </message>
    <message>
        <source>Baudrates:</source>
        <translation>Prędkości transmisji:</translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation>Sterowanie przepływem:</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>Bity stopu:</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Parzyste</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Nieparzyste</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Sprzętowe</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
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
        <translation>Sygnał GPS</translation>
    </message>
    <message>
        <source>NO SIGNAL</source>
        <translation>BRAK SYGNAŁU</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data i czas</translation>
    </message>
    <message>
        <source>Date and time in analyzer:</source>
        <translation>Data i czas w analizatorze:</translation>
    </message>
    <message>
        <source>Time zone in analyzer:</source>
        <translation>Strefa czasowa w analizatorze:</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>DST</translation>
    </message>
    <message>
        <source>Date and time in PC:</source>
        <translation>Data i czas w komputerze:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Security settings</source>
        <translation>Ustawienia zabezpieczeń</translation>
    </message>
    <message>
        <source>Keyboard lock</source>
        <translation>Blokada klawiatury</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Anti-theft function</source>
        <translation>Funkcja antykradzieżowa</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Tryb uśpienia</translation>
    </message>
    <message>
        <source>Edit keyboard lock</source>
        <translation>Edytuj blokadę klawiatury</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Zatwierdź</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Keyboard code mismatch</source>
        <translation>Kody klawiatury nie są zgodne</translation>
    </message>
    <message>
        <source>Invalid keyboard code</source>
        <translation>Nieprawidłowy kod klawiatury</translation>
    </message>
    <message>
        <source>YES (%1%2%3)</source>
        <translation>TAK (%1%2%3)</translation>
    </message>
    <message>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasWireless</name>
    <message>
        <source>Wireless modules</source>
        <translation>Moduły bezprzewodowe</translation>
    </message>
    <message>
        <source>SMS Alerts</source>
        <translation>Alarmy SMS</translation>
    </message>
    <message>
        <source>XR-9 Communication enabled</source>
        <translation>Komunikacja XR-9 włączona</translation>
    </message>
    <message>
        <source>GSM Communication enabled</source>
        <translation>Komunikacja GSM włączona</translation>
    </message>
    <message>
        <source>WiFi Communication enabled</source>
        <translation>Komunikacja WiFi włączona</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwwHarmonics</name>
    <message>
        <source>Voltage, current</source>
        <translation>Napięcie, prąd</translation>
    </message>
    <message>
        <source>Harmonics power</source>
        <translation>Moc harmonicznych</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>THD and harmonics
values relative to</source>
        <translation>THD i wartości harmonicznych
względem</translation>
    </message>
    <message>
        <source>Fundamental</source>
        <translation>Składowa podstawowa</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Harmonics values unit</source>
        <translation>Jednostka wartości harmonicznych</translation>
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
        <translation>Parametry</translation>
    </message>
    <message>
        <source>TID and interharmonics
values relative to</source>
        <translation>TID i wartości interharmonicznych
względem</translation>
    </message>
    <message>
        <source>Fundamental</source>
        <translation>Składowa podstawowa</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Interharmonics values unit</source>
        <translation>Jednostka wartości interharmonicznych</translation>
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
        <translation>Napięcia</translation>
    </message>
    <message>
        <source>Voltages and currents</source>
        <translation>Napięcia i prądy</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Moce</translation>
    </message>
    <message>
        <source>Powers and harmonics</source>
        <translation>Moce i harmoniczne</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15IegProgress</name>
    <message>
        <source>Loading</source>
        <translation>Wczytywanie</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Zapisywanie</translation>
    </message>
    <message>
        <source>Generating</source>
        <translation>Generowanie</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formatowanie</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Wysyłanie</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drukowanie</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importowanie</translation>
    </message>
    <message>
        <source>Listing recordings</source>
        <translation>Pobieranie listy rejestracji</translation>
    </message>
    <message>
        <source>TDD calculation</source>
        <translation>Obliczanie TDD</translation>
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
        <translation>port szeregowy</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>SD card</source>
        <translation>karta SD</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>nieokreślone</translation>
    </message>
    <message>
        <source>error</source>
        <translation>błąd</translation>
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
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Nie można zapisać raportu jako %1.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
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
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Pasek narzędzi</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15IwvHarmonicsInterharmonics</name>
    <message>
        <source>Log events</source>
        <translation>Rejestruj zdarzenia</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>THD calculated from</source>
        <translation>THD obliczany z</translation>
    </message>
    <message>
        <source>Current TDD</source>
        <translation>TDD prądu</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>50 harmonics</source>
        <translation>50 harmonicznych</translation>
    </message>
    <message>
        <source>40 harmonics</source>
        <translation>40 harmonicznych</translation>
    </message>
    <message>
        <source>Max [%]</source>
        <translation>Maks. [%]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15IwvLivemode</name>
    <message>
        <source>Voltage</source>
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Prąd</translation>
    </message>
    <message>
        <source>Set scale according to nominal</source>
        <translation>Ustaw skalę według wartości znamionowej</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>Set scale automatically</source>
        <translation>Ustaw skalę automatycznie</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Set scale according to probes range</source>
        <translation>Ustaw skalę według zakresu sond</translation>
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
        <translation>STRONA WWW</translation>
    </message>
    <message>
        <source>EMAIL</source>
        <translation>E-MAIL</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@TARVOS@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=\" color:#ffffff;\"&gt;@TARVOS@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@STREET@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=\" color:#ffffff;\"&gt;@STREET@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@CODE@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=\" color:#ffffff;\"&gt;@CODE@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@PHONE@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=\" color:#ffffff;\"&gt;@PHONE@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@COUNTRY@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=\" color:#ffffff;\"&gt;@COUNTRY@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@FAX@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=\" color:#ffffff;\"&gt;@FAX@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Vtl15CdaSelectedEvents</name>
    <message>
        <source>Selected events</source>
        <translation>Wybrane zdarzenia</translation>
    </message>
</context>
<context>
    <name>Vtl15CdeEraseData</name>
    <message>
        <source>Remove data</source>
        <translation>Usuń dane</translation>
    </message>
    <message>
        <source>Format card</source>
        <translation>Formatuj kartę</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Configuration No.</source>
        <translation>Konfiguracja nr</translation>
    </message>
    <message>
        <source>Memory space utilization</source>
        <translation>Wykorzystanie pamięci</translation>
    </message>
    <message>
        <source>Data size</source>
        <translation>Rozmiar danych</translation>
    </message>
    <message>
        <source>Data removal</source>
        <translation>Usuwanie danych</translation>
    </message>
    <message>
        <source>Card formatting</source>
        <translation>Formatowanie karty</translation>
    </message>
    <message>
        <source>Card formatting in progress. Please wait.</source>
        <translation>Trwa formatowanie karty. Proszę czekać.</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysis</name>
    <message>
        <source>Graph colors</source>
        <translation>Kolory wykresów</translation>
    </message>
    <message>
        <source>General colors</source>
        <translation>Kolory ogólne</translation>
    </message>
    <message>
        <source>Measurements colors</source>
        <translation>Kolory pomiarów</translation>
    </message>
    <message>
        <source>Events colors</source>
        <translation>Kolory zdarzeń</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Grubość linii</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>Współczynnik szczytu napięcia</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Prąd</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>Współczynnik szczytu prądu</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>Moc czynna</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Moc bierna</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>Moc pozorna</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Moc odkształcenia</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Współczynnik mocy</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Active energy</source>
        <translation>Energia czynna</translation>
    </message>
    <message>
        <source>Reactive energy</source>
        <translation>Energia bierna</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>Energia pozorna</translation>
    </message>
    <message>
        <source>Voltage harmonics</source>
        <translation>Harmoniczne napięcia</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>Harmoniczne prądu</translation>
    </message>
    <message>
        <source>Phase angles between voltage and current harmonics</source>
        <translation>Kąty fazowe między harmonicznymi napięcia i prądu</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Moc czynna harmonicznych</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Moc bierna harmonicznych</translation>
    </message>
    <message>
        <source>Voltage DC component</source>
        <translation>Składowa stała napięcia</translation>
    </message>
    <message>
        <source>Current DC component</source>
        <translation>Składowa stała prądu</translation>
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
        <translation>Wsp. K</translation>
    </message>
    <message>
        <source>Voltage unbalance and symetrical components</source>
        <translation>Asymetria napięć i składowe symetryczne</translation>
    </message>
    <message>
        <source>Current unbalance and symetrucal components</source>
        <translation>Asymetria prądów i składowe symetryczne</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>Wskaźnik krótkookresowego migotania światła Pst</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>Wskaźnik długookresowego migotania światła Plt</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Color settings</source>
        <translation>Ustawienia kolorów</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisEvents</name>
    <message>
        <source>Swells</source>
        <translation>Wzrosty</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Zapady</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Przerwy</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>Współczynnik szczytu napięcia</translation>
    </message>
    <message>
        <source>Voltage unbalance</source>
        <translation>Asymetria napięć</translation>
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
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Prąd</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>Współczynnik szczytu prądu</translation>
    </message>
    <message>
        <source>Current unbalance</source>
        <translation>Asymetria prądów</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>Wsp. K</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Współczynnik mocy</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>Moc czynna</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Moc bierna</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>Moc pozorna</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Moc odkształcenia</translation>
    </message>
    <message>
        <source>Active energy</source>
        <translation>Energia czynna</translation>
    </message>
    <message>
        <source>Reactive energy</source>
        <translation>Energia bierna</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>Energia pozorna</translation>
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
        <translation>Harmoniczne napięcia</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>Harmoniczne prądu</translation>
    </message>
    <message>
        <source>Rapid voltage changes</source>
        <translation>Szybkie zmiany napięcia</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisGeneral</name>
    <message>
        <source>Measurements</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Zdarzenia</translation>
    </message>
    <message>
        <source>Waveforms</source>
        <translation>Przebiegi</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisMeasurements</name>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Wybierz kolor</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisPlot</name>
    <message>
        <source>Voltage</source>
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>Współczynnik szczytu napięcia</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Prąd</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>Współczynnik szczytu prądu</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>Moc czynna</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Moc bierna</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>Moc pozorna</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Moc odkształcenia</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Współczynnik mocy</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Active energy</source>
        <translation>Energia czynna</translation>
    </message>
    <message>
        <source>Reactive energy</source>
        <translation>Energia bierna</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>Energia pozorna</translation>
    </message>
    <message>
        <source>Voltage harmonics</source>
        <translation>Harmoniczne napięcia</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>Harmoniczne prądu</translation>
    </message>
    <message>
        <source>Phase angles between voltage and current harmonics</source>
        <translation>Kąty fazowe między harmonicznymi napięcia i prądu</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Moc czynna harmonicznych</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Moc bierna harmonicznych</translation>
    </message>
    <message>
        <source>Voltage DC component</source>
        <translation>Składowa stała napięcia</translation>
    </message>
    <message>
        <source>Current DC component</source>
        <translation>Składowa stała prądu</translation>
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
        <translation>Wsp. K</translation>
    </message>
    <message>
        <source>Voltage unbalance and symetrical components</source>
        <translation>Asymetria napięć i składowe symetryczne</translation>
    </message>
    <message>
        <source>Current unbalance and symetrical components</source>
        <translation>Asymetria prądów i składowe symetryczne</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>Wskaźnik krótkookresowego migotania światła Pst</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>Wskaźnik długookresowego migotania światła Plt</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculator</name>
    <message>
        <source>Currency symbol</source>
        <translation>Symbol waluty</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Skrót</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculatorAnnual</name>
    <message>
        <source>Annual rates</source>
        <translation>Stawki roczne</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculatorMultiZone</name>
    <message>
        <source>Settings Conflicts</source>
        <translation>Konflikty ustawień</translation>
    </message>
    <message>
        <source>Multi-zone rate</source>
        <translation>Stawka wielostrefowa</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculatorSingleZone</name>
    <message>
        <source>Single-zone rate</source>
        <translation>Stawka jednostrefowa</translation>
    </message>
    <message>
        <source>Tariff name</source>
        <translation>Nazwa taryfy</translation>
    </message>
    <message>
        <source>Billing zones</source>
        <translation>Strefy rozliczeniowe</translation>
    </message>
    <message>
        <source>Mon-Sun 01.01-31.12</source>
        <translation>pon.-niedz. 01.01-31.12</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfHarmonics</name>
    <message>
        <source>Voltage</source>
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Prąd</translation>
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
        <translation>Wsp. K</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Moc czynna harmonicznych</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Moc bierna harmonicznych</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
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
        <translation>Widoczność</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktywność</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfInterharmonics</name>
    <message>
        <source>Voltage</source>
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Prąd</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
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
        <translation>Widoczność</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktywność</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfLiveMode</name>
    <message>
        <source>Waveforms</source>
        <translation>Przebiegi</translation>
    </message>
    <message>
        <source>Time plots</source>
        <translation>Wykresy czasowe</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Wykres wskazowy</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmoniczne</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Interharmoniczne</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>Podgląd bieżący</translation>
    </message>
    <message>
        <source>Live mode settings</source>
        <translation>Ustawienia podglądu bieżącego</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfMeasurements</name>
    <message>
        <source>Visible</source>
        <translation>Widoczne</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Prąd</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Moc</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Współczynniki</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>Asymetria</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Widoczność</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfNormDefault</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Default standard selection</source>
        <translation>Wybór normy domyślnej</translation>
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
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Prąd</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Phasors</source>
        <translation>Wskazy</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Widoczność</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfSettings</name>
    <message>
        <source>Recording default settings</source>
        <translation>Domyślne ustawienia rejestracji</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfSettingsAnalyzer</name>
    <message>
        <source>Analyzer type</source>
        <translation>Typ analizatora</translation>
    </message>
    <message>
        <source>From file</source>
        <translation>Z pliku</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>Ścieżka pliku</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfTimeplot</name>
    <message>
        <source>Timeplot</source>
        <translation>Wykres czasowy</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Prąd</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Widoczność</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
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
        <translation>Przebiegi</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Widoczność</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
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
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Prąd</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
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
        <translation>&gt; 100 lat</translation>
    </message>
    <message>
        <source>%1y </source>
        <translation>%1r. </translation>
    </message>
    <message>
        <source>%1M </source>
        <translation>%1mies. </translation>
    </message>
</context>
<context>
    <name>Vtl15CetfTariffFormater</name>
    <message>
        <source>Monday</source>
        <translation>Poniedziałek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Wtorek</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Środa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Czwartek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Piątek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Niedziela</translation>
    </message>
    <message>
        <source>Morning peak tariff</source>
        <translation>Taryfa szczytu porannego</translation>
    </message>
    <message>
        <source>Evening peak tariff</source>
        <translation>Taryfa szczytu wieczornego</translation>
    </message>
    <message>
        <source>Off-peak/night tariff</source>
        <translation>Taryfa pozaszczytowa/nocna</translation>
    </message>
    <message>
        <source>Hour rate</source>
        <translation>Stawka godzinowa</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Styczeń</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Luty</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzec</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Kwiecień</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Czerwiec</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Lipiec</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Sierpień</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Wrzesień</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Październik</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Listopad</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Grudzień</translation>
    </message>
</context>
<context>
    <name>Vtl15CetfTariffsCurrencyFormater</name>
    <message>
        <source>thous.</source>
        <translation>tys.</translation>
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
        <translation>Koszt %1</translation>
    </message>
</context>
<context>
    <name>Vtl15CmgrVerticalCommonRange</name>
    <message>
        <source>All %1</source>
        <translation>Wszystkie %1</translation>
    </message>
</context>
<context>
    <name>Vtl15CmxnDefaultModel</name>
    <message>
        <source>Set
as default</source>
        <translation>Ustaw jako
domyślne</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Restore
default
values</source>
        <translation>Przywróć
wartości
domyślne</translation>
    </message>
    <message>
        <source>Name of standard</source>
        <translation>Nazwa normy</translation>
    </message>
    <message>
        <source>RESTORE</source>
        <translation>Przywróć</translation>
    </message>
</context>
<context>
    <name>Vtl15CplStatusData</name>
    <message>
        <source>Unknown state</source>
        <translation>Stan nieznany</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Rejestracja zatrzymana</translation>
    </message>
    <message>
        <source>Logging in progress</source>
        <translation>Rejestracja w toku</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatowanie</translation>
    </message>
    <message>
        <source>No memory card</source>
        <translation>Brak karty pamięci</translation>
    </message>
    <message>
        <source>Memory card failure</source>
        <translation>Awaria karty pamięci</translation>
    </message>
    <message>
        <source>Waiting for PIN</source>
        <translation>Oczekiwanie na PIN</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Aktualizacja w toku</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Niedostępne</translation>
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
        <translation>Informacje o zdarzeniu</translation>
    </message>
    <message>
        <source>Set as marker in events</source>
        <translation>Ustaw jako znacznik w zdarzeniach</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgArrow</name>
    <message>
        <source>Select event or waveform</source>
        <translation>Wybierz zdarzenie lub przebieg</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgBook</name>
    <message>
        <source>No data to view</source>
        <translation>Brak danych do wyświetlenia</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgControlSignals</name>
    <message>
        <source>Control signals</source>
        <translation>Sygnały sterujące</translation>
    </message>
    <message>
        <source>Recording time:</source>
        <translation>Czas rejestracji:</translation>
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
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Rejestruj zdarzenia</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Próg</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgCurveEditorBar</name>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>Reset plot</source>
        <translation>Resetuj wykres</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDataRetrievalScreenTableModel</name>
    <message>
        <source>Selected events</source>
        <translation>Wybrane zdarzenia</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDataRetrievalTableModel</name>
    <message>
        <source>Selected events</source>
        <translation>Wybrane zdarzenia</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDateTimeInterval</name>
    <message>
        <source>Period</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Zakres</translation>
    </message>
    <message>
        <source>Estimated memory usage</source>
        <translation>Szacowane wykorzystanie pamięci</translation>
    </message>
    <message>
        <source>Total time span</source>
        <translation>Całkowity przedział czasu</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDayAndMonthFromTo</name>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgEventsPreviewPage</name>
    <message>
        <source>Show polyphase events</source>
        <translation>Pokaż zdarzenia wielofazowe</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgEventsPreviewToolbox</name>
    <message>
        <source>Reports and plots</source>
        <translation>Raporty i wykresy</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raporty</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Wykresy</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>Otwórz w nowym oknie</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgHistorySelector</name>
    <message>
        <source>Analysis results</source>
        <translation>Wyniki analizy</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Alt+G</source>
        <translation>Alt+G</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>Alt+M</source>
        <translation>Alt+M</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Zdarzenia</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja</translation>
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
        <translation>pon.-niedz.</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTariffCalculatorTable</name>
    <message>
        <source>Tariff calculator</source>
        <translation>Kalkulator taryfowy</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Consumption in session</source>
        <translation>Zużycie w sesji</translation>
    </message>
    <message>
        <source>Cost in session</source>
        <translation>Koszt w sesji</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTariffEditWithName</name>
    <message>
        <source>Tariff name</source>
        <translation>Nazwa taryfy</translation>
    </message>
    <message>
        <source>Number of billing zones</source>
        <translation>Liczba stref rozliczeniowych</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTimeFromTo</name>
    <message>
        <source>Morning peak</source>
        <translation>Szczyt poranny</translation>
    </message>
    <message>
        <source>Evening peak</source>
        <translation>Szczyt wieczorny</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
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
        <translation>Konfiguracja nr 1</translation>
    </message>
    <message>
        <source>Configuration No. 2</source>
        <translation>Konfiguracja nr 2</translation>
    </message>
    <message>
        <source>Configuration No. 3</source>
        <translation>Konfiguracja nr 3</translation>
    </message>
    <message>
        <source>Configuration No. 4</source>
        <translation>Konfiguracja nr 4</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTransientsCharts</name>
    <message>
        <source>Recording time:</source>
        <translation>Czas rejestracji:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Pretrigger time:</source>
        <translation>Czas przed wyzwoleniem:</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTransientsVoltage</name>
    <message>
        <source>Transients</source>
        <translation>Stany przejściowe</translation>
    </message>
    <message>
        <source>Log events (transients)</source>
        <translation>Rejestruj zdarzenia (stany przejściowe)</translation>
    </message>
    <message>
        <source>Sampling frequency</source>
        <translation>Częstotliwość próbkowania</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Threshold (V&lt;sub&gt;p-p&lt;/sub&gt;)</source>
        <translation>Próg (V&lt;sub&gt;p-p&lt;/sub&gt;)</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>Log waveforms and transient charts</source>
        <translation>Rejestruj przebiegi i wykresy stanów przejściowych</translation>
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
        <translation>Wybór fazy</translation>
    </message>
</context>
<context>
    <name>Vtl15CwiPlot</name>
    <message>
        <source>Set mark</source>
        <translation>Ustaw znacznik</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Export to csv</source>
        <translation>Eksportuj do CSV</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>The plotted lines have different numbers of samples: nothing was exported.</source>
        <translation>Wykreślone linie mają różną liczbę próbek: nic nie wyeksportowano.</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>Nie można zapisać pliku CSV.</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Pasek narzędzi</translation>
    </message>
</context>
<context>
    <name>Vtl15CwiStatus</name>
    <message>
        <source>Control</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Analyzer info</source>
        <translation>Informacje o analizatorze</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>Typ analizatora</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Location
coordinates</source>
        <translation>Współrzędne
lokalizacji</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Charging state</source>
        <translation>Stan ładowania</translation>
    </message>
    <message>
        <source>Power source</source>
        <translation>Źródło zasilania</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Wersja oprogramowania</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Wersja sprzętu</translation>
    </message>
    <message>
        <source>Recording info</source>
        <translation>Informacje o rejestracji</translation>
    </message>
    <message>
        <source>Analyzer status</source>
        <translation>Stan analizatora</translation>
    </message>
    <message>
        <source>Configuration 
number</source>
        <translation>Numer 
konfiguracji</translation>
    </message>
    <message>
        <source>Memory available for
Configuration No.</source>
        <translation>Pamięć dostępna dla
konfiguracji nr</translation>
    </message>
    <message>
        <source>Estimated
recording time</source>
        <translation>Szacowany
czas rejestracji</translation>
    </message>
    <message>
        <source>Detected events</source>
        <translation>Wykryte zdarzenia</translation>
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
        <translation>CZAS TRWANIA</translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation>Bieżąca konfiguracja</translation>
    </message>
    <message>
        <source>Recording control</source>
        <translation>Sterowanie rejestracją</translation>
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
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>Vtl15CwsMain</name>
    <message>
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>Portuguese / Brazil</source>
        <translation>Portugalski / Brazylia</translation>
    </message>
    <message>
        <source>Startup window</source>
        <translation>Okno startowe</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>Podgląd bieżący</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Ustawienia rejestracji</translation>
    </message>
    <message>
        <source>Analyzer settings</source>
        <translation>Ustawienia analizatora</translation>
    </message>
    <message>
        <source>Data removal</source>
        <translation>Usuwanie danych</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Program settings</source>
        <translation>Ustawienia programu</translation>
    </message>
    <message>
        <source>Analyzer database</source>
        <translation>Baza analizatorów</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>On-line update</source>
        <translation>Aktualizacja online</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Zamknij wszystkie</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Sąsiadująco</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Kaskadowo</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Analyzer</source>
        <translation>Analizator</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Pasek narzędzi</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvAnalysis</name>
    <message>
        <source>The file could not be created there.</source>
        <translation>Nie można utworzyć pliku w tym miejscu.</translation>
    </message>
    <message>
        <source>The analysis archive could not be read.</source>
        <translation>Nie można odczytać archiwum analizy.</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>Nie można zapisać całego pliku.</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvAnalyzerType</name>
    <message>
        <source>Analyzer type</source>
        <translation>Typ analizatora</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvControlSignalsBoxes</name>
    <message>
        <source>Control Signal UR1</source>
        <translation>Sygnał sterujący UR1</translation>
    </message>
    <message>
        <source>Control Signal UR2</source>
        <translation>Sygnał sterujący UR2</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvCurrent</name>
    <message>
        <source>Phase current</source>
        <translation>Prąd fazowy</translation>
    </message>
    <message>
        <source>Crest factor</source>
        <translation>Współczynnik szczytu</translation>
    </message>
    <message>
        <source>Unbalance and symmetrical components </source>
        <translation>Asymetria i składowe symetryczne </translation>
    </message>
    <message>
        <source>Phase current DC</source>
        <translation>Prąd fazowy DC</translation>
    </message>
    <message>
        <source>Log waveforms after each averaging period</source>
        <translation>Rejestruj przebiegi po każdym okresie uśredniania</translation>
    </message>
    <message>
        <source>Min/Max calculation period:</source>
        <translation>Okres obliczania min./maks.:</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Rejestruj zdarzenia</translation>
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
        <translation>Maks.</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Log waveforms and RMS 1/2</source>
        <translation>Rejestruj przebiegi i RMS 1/2</translation>
    </message>
    <message>
        <source>Log waveforms</source>
        <translation>Rejestruj przebiegi</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvEventsPreview</name>
    <message>
        <source>Show data</source>
        <translation>Pokaż dane</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Znacznik</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvHarmonicsAdditional</name>
    <message>
        <source>K-factor</source>
        <translation>Wsp. K</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Rejestruj zdarzenia</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Phase angles between voltage and current harmonics</source>
        <translation>Kąty fazowe między harmonicznymi napięcia i prądu</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Moc czynna harmonicznych</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Moc bierna harmonicznych</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvImportDatabaseData</name>
    <message>
        <source>Importing data</source>
        <translation>Import danych</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Raporty i wykresy</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raporty</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Wykresy</translation>
    </message>
    <message>
        <source>Open in a new window</source>
        <translation>Otwórz w nowym oknie</translation>
    </message>
    <message>
        <source>Show data</source>
        <translation>Pokaż dane</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Rozwiń wszystko</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Zwiń wszystko</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Norma</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Show values</source>
        <translation>Pokaż wartości</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Śr.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Inst</source>
        <translation>Chwil.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Show harmonics</source>
        <translation>Pokaż harmoniczne</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Bezwzględne</translation>
    </message>
    <message>
        <source>Relative to h01</source>
        <translation>Względem h01</translation>
    </message>
    <message>
        <source>Relative to RMS</source>
        <translation>Względem RMS</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Przedrostek</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Moc</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>IL for TDD %1</source>
        <translation>IL dla TDD %1</translation>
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
        <translation>Przekładniki napięciowe</translation>
    </message>
    <message>
        <source>Current transducers</source>
        <translation>Cęgi prądowe</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Configuration name</source>
        <translation>Nazwa konfiguracji</translation>
    </message>
    <message>
        <source>Events detection hysteresis</source>
        <translation>Histereza wykrywania zdarzeń</translation>
    </message>
    <message>
        <source>Mains system</source>
        <translation>Układ sieci</translation>
    </message>
    <message>
        <source>Mains nominal values</source>
        <translation>Wartości znamionowe sieci</translation>
    </message>
    <message>
        <source>Voltage Un</source>
        <translation>Napięcie Un</translation>
    </message>
    <message>
        <source>Frequency fn</source>
        <translation>Częstotliwość fn</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Triggering and averaging</source>
        <translation>Wyzwalanie i uśrednianie</translation>
    </message>
    <message>
        <source>Averaging period:</source>
        <translation>Czas uśredniania:</translation>
    </message>
    <message>
        <source>Triggering:</source>
        <translation>Wyzwalanie:</translation>
    </message>
    <message>
        <source>Scheduled logging</source>
        <translation>Rejestracja według harmonogramu</translation>
    </message>
    <message>
        <source>Additional measurements</source>
        <translation>Pomiary dodatkowe</translation>
    </message>
    <message>
        <source>N-conductor current</source>
        <translation>Prąd przewodu N</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Mierzony</translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation>Obliczany</translation>
    </message>
    <message>
        <source>N-PE voltage</source>
        <translation>Napięcie N-PE</translation>
    </message>
    <message>
        <source>Probes type</source>
        <translation>Typ sond</translation>
    </message>
    <message>
        <source>max = </source>
        <translation>maks. = </translation>
    </message>
    <message>
        <source>Current limit</source>
        <translation>Limit prądu</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvPowerCoefficients</name>
    <message>
        <source>Power factor</source>
        <translation>Współczynnik mocy</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Rejestruj zdarzenia</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max tan(φ) L+</source>
        <translation>Maks. tan(φ) L+</translation>
    </message>
    <message>
        <source>Min tan(φ) L+</source>
        <translation>Min. tan(φ) L+</translation>
    </message>
    <message>
        <source>Max tan(φ) C- </source>
        <translation>Maks. tan(φ) C- </translation>
    </message>
    <message>
        <source>Min tan(φ) C- </source>
        <translation>Min. tan(φ) C- </translation>
    </message>
    <message>
        <source>Max tan(φ) L-  </source>
        <translation>Maks. tan(φ) L-  </translation>
    </message>
    <message>
        <source>Min tan(φ) L-  </source>
        <translation>Min. tan(φ) L-  </translation>
    </message>
    <message>
        <source>Max tan(φ) C+</source>
        <translation>Maks. tan(φ) C+</translation>
    </message>
    <message>
        <source>Min tan(φ) C+</source>
        <translation>Min. tan(φ) C+</translation>
    </message>
    <message>
        <source>tan(φ) (4-quadrant)</source>
        <translation>tan(φ) (4-ćwiartkowy)</translation>
    </message>
    <message>
        <source>Max tan(φ)</source>
        <translation>Maks. tan(φ)</translation>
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
        <translation>Energia czynna Ep</translation>
    </message>
    <message>
        <source>Reactive energy Eq (4-quadrant)</source>
        <translation>Energia bierna Eq (4-ćwiartkowa)</translation>
    </message>
    <message>
        <source>Apparent energy Es</source>
        <translation>Energia pozorna Es</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Rejestruj</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Rejestruj zdarzenia</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>(qI)   Max EQL+</source>
        <translation>(qI)   Maks. EQL+</translation>
    </message>
    <message>
        <source>(qII)  Max EQC-</source>
        <translation>(qII)  Maks. EQC-</translation>
    </message>
    <message>
        <source>(qIII) Max EQL-</source>
        <translation>(qIII) Maks. EQL-</translation>
    </message>
    <message>
        <source>(qIV) Max EQC+</source>
        <translation>(qIV) Maks. EQC+</translation>
    </message>
    <message>
        <source>Reactive energy Eq</source>
        <translation>Energia bierna Eq</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvPowerPower</name>
    <message>
        <source>Reactive power calculation method</source>
        <translation>Metoda obliczania mocy biernej</translation>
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
        <translation>Moc czynna P</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Moc bierna</translation>
    </message>
    <message>
        <source>Apparent power S</source>
        <translation>Moc pozorna S</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Moc odkształcenia</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Rejestruj zdarzenia</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Reactive power Q_B</source>
        <translation>Moc bierna Q_B</translation>
    </message>
    <message>
        <source>Distortion power D</source>
        <translation>Moc odkształcenia D</translation>
    </message>
    <message>
        <source>Reactive power Q_1</source>
        <translation>Moc bierna Q_1</translation>
    </message>
    <message>
        <source>Distortion power S_N</source>
        <translation>Moc odkształcenia S_N</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvSettingsPreview</name>
    <message>
        <source>Settings []</source>
        <translation>Ustawienia []</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardAdditional</name>
    <message>
        <source>Control Signals</source>
        <translation>Sygnały sterujące</translation>
    </message>
    <message>
        <source>Time interval</source>
        <translation>Przedział czasu</translation>
    </message>
    <message>
        <source>% of measurements</source>
        <translation>% pomiarów</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Sygnał</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Próg</translation>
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
        <translation>Współczynnik tan(φ)</translation>
    </message>
    <message>
        <source>Coefficient tan(φ) less than</source>
        <translation>Współczynnik tan(φ) mniejszy niż</translation>
    </message>
    <message>
        <source>*Note, threshold set on 0.00 value means no evaluation.</source>
        <translation>*Uwaga: próg ustawiony na wartość 0,00 oznacza brak oceny.</translation>
    </message>
    <message>
        <source>15-minutes tan(φ) (4-quadrant)</source>
        <translation>15-minutowy tan(φ) (4-ćwiartkowy)</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)L+ (1st quarter) less than</source>
        <translation>15-minutowy tan(φ)L+ (I ćwiartka) mniejszy niż</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)C- (2nd quarter) greater than</source>
        <translation>15-minutowy tan(φ)C- (II ćwiartka) większy niż</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)L- (3rd quarter) less than</source>
        <translation>15-minutowy tan(φ)L- (III ćwiartka) mniejszy niż</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)C+ (4th quarter) greater than</source>
        <translation>15-minutowy tan(φ)C+ (IV ćwiartka) większy niż</translation>
    </message>
    <message>
        <source>15-minutes coefficients</source>
        <translation>Współczynniki 15-minutowe</translation>
    </message>
    <message>
        <source>15-minutes powers recording</source>
        <translation>Rejestracja mocy 15-minutowych</translation>
    </message>
    <message>
        <source>15-minutes tan(φ) recording</source>
        <translation>Rejestracja 15-minutowego tan(φ)</translation>
    </message>
    <message>
        <source>Power Factor</source>
        <translation>Współczynnik mocy</translation>
    </message>
    <message>
        <source>10-minutes PF ≥</source>
        <translation>10-minutowy PF ≥</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardBase</name>
    <message>
        <source>Time interval</source>
        <translation>Przedział czasu</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Próg</translation>
    </message>
    <message>
        <source>% of measurements</source>
        <translation>% pomiarów</translation>
    </message>
    <message>
        <source>100% of measurements</source>
        <translation>100% pomiarów</translation>
    </message>
    <message>
        <source>% of measurements (T1)</source>
        <translation>% pomiarów (T1)</translation>
    </message>
    <message>
        <source>100% of measurements (T2)</source>
        <translation>100% pomiarów (T2)</translation>
    </message>
    <message>
        <source>Name of standard</source>
        <translation>Nazwa normy</translation>
    </message>
    <message>
        <source>Averaging period</source>
        <translation>Czas uśredniania</translation>
    </message>
    <message>
        <source>Basic:</source>
        <translation>Podstawowy:</translation>
    </message>
    <message>
        <source>Additional:</source>
        <translation>Dodatkowy:</translation>
    </message>
    <message>
        <source>Mains frequency</source>
        <translation>Częstotliwość sieci</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerancja</translation>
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
        <translation>Częstotliwość sieci (brak połączenia synchronicznego)</translation>
    </message>
    <message>
        <source>Slow voltage changes</source>
        <translation>Wolne zmiany napięcia</translation>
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
        <translation>Tolerancja U&lt;sub&gt;1%&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Tolerance U&lt;sub&gt;99%&lt;/sub&gt;</source>
        <translation>Tolerancja U&lt;sub&gt;99%&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>Wskaźnik krótkookresowego migotania światła Pst</translation>
    </message>
    <message>
        <source>[---]</source>
        <translation>[---]</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>Wskaźnik długookresowego migotania światła Plt</translation>
    </message>
    <message>
        <source>Voltage unbalance U2/U1</source>
        <translation>Asymetria napięć U2/U1</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>Voltage unbalance U0/U1</source>
        <translation>Asymetria napięć U0/U1</translation>
    </message>
    <message>
        <source>Voltage unbalance</source>
        <translation>Asymetria napięć</translation>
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
        <translation>Wskaźnik migotania światła</translation>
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
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Under extreme</source>
        <translation>Skrajnie poniżej</translation>
    </message>
    <message>
        <source>f &lt;</source>
        <translation>f &lt;</translation>
    </message>
    <message>
        <source>Under</source>
        <translation>Poniżej</translation>
    </message>
    <message>
        <source>≤ f &lt;</source>
        <translation>≤ f &lt;</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalna</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>Powyżej</translation>
    </message>
    <message>
        <source>Over extreme</source>
        <translation>Skrajnie powyżej</translation>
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
        <translation>Norma</translation>
    </message>
    <message>
        <source>Enable logging according to:</source>
        <translation>Włącz rejestrację zgodnie z:</translation>
    </message>
    <message>
        <source>Averaging period</source>
        <translation>Czas uśredniania</translation>
    </message>
    <message>
        <source>Basic:</source>
        <translation>Podstawowy:</translation>
    </message>
    <message>
        <source>Additional:</source>
        <translation>Dodatkowy:</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardEvents</name>
    <message>
        <source>Swells</source>
        <translation>Wzrosty</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Próg</translation>
    </message>
    <message>
        <source>% Un</source>
        <translation>% Un</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Przerwy</translation>
    </message>
    <message>
        <source>Short term/long term interruption threshold</source>
        <translation>Próg przerwy krótkiej/długiej</translation>
    </message>
    <message>
        <source>[s]</source>
        <translation>[s]</translation>
    </message>
    <message>
        <source>Transient interruption threshold</source>
        <translation>Próg przerwy przejściowej</translation>
    </message>
    <message>
        <source>i &lt;</source>
        <translation>i &lt;</translation>
    </message>
    <message>
        <source>Short term interruption threshold</source>
        <translation>Próg przerwy krótkiej</translation>
    </message>
    <message>
        <source>≤ i &lt;</source>
        <translation>≤ i &lt;</translation>
    </message>
    <message>
        <source>Long term interruption threshold</source>
        <translation>Próg przerwy długiej</translation>
    </message>
    <message>
        <source>Very long term interruption threshold</source>
        <translation>Próg przerwy bardzo długiej</translation>
    </message>
    <message>
        <source>Catastrophic interruption threshold</source>
        <translation>Próg przerwy katastrofalnej</translation>
    </message>
    <message>
        <source>≤ i</source>
        <translation>≤ i</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Zapady</translation>
    </message>
    <message>
        <source>Rapid Voltage Changes (RVC)</source>
        <translation>Szybkie zmiany napięcia (RVC)</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Histereza</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardHarmonics</name>
    <message>
        <source>Time interval</source>
        <translation>Przedział czasu</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Próg</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>% of measurements</source>
        <translation>% pomiarów</translation>
    </message>
    <message>
        <source>100% of measurements</source>
        <translation>100% pomiarów</translation>
    </message>
    <message>
        <source>% of measurements (3 s)</source>
        <translation>% pomiarów (3 s)</translation>
    </message>
    <message>
        <source>% of measurements (10 min)</source>
        <translation>% pomiarów (10 min)</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits</source>
        <translation>Limity amplitud harmonicznych</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>Harmonic factor</source>
        <translation>Współczynnik harmonicznych</translation>
    </message>
    <message>
        <source>+KU [%]</source>
        <translation>+KU [%]</translation>
    </message>
    <message>
        <source>% of measurements (T1)</source>
        <translation>% pomiarów (T1)</translation>
    </message>
    <message>
        <source>100% of measurements (T2)</source>
        <translation>100% pomiarów (T2)</translation>
    </message>
    <message>
        <source>Voltage harmonics amplitudes</source>
        <translation>Amplitudy harmonicznych napięcia</translation>
    </message>
    <message>
        <source>Threshold [%]</source>
        <translation>Próg [%]</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>Current harmonics amplitudes</source>
        <translation>Amplitudy harmonicznych prądu</translation>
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
        <translation>Pokaż harmoniczne</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Nieparzyste</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Parzyste</translation>
    </message>
    <message>
        <source>7 ≤ h &lt; 11
[%]</source>
        <translation>7 ≤ h &lt; 11
[%]</translation>
    </message>
    <message>
        <source>Limits of odd harmonics</source>
        <translation>Limity harmonicznych nieparzystych</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" vertical-align:sub;"&gt;Even harmonics limits [%]: odd harmonics above *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=\" vertical-align:sub;\"&gt;Limity harmonicznych parzystych [%]: harmoniczne nieparzyste powyżej *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Limits of odd and even harmonics</source>
        <translation>Limity harmonicznych nieparzystych i parzystych</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Prąd</translation>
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
        <translation>Amplitudy interharmonicznych napięcia</translation>
    </message>
    <message>
        <source>Time interval</source>
        <translation>Przedział czasu</translation>
    </message>
    <message>
        <source>100% of measurements</source>
        <translation>100% pomiarów</translation>
    </message>
    <message>
        <source>(T2)</source>
        <translation>(T2)</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits</source>
        <translation>Limity amplitud interharmonicznych</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardPreview</name>
    <message>
        <source>Basic</source>
        <translation>Podstawowe</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmoniczne</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Zdarzenia</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Dodatkowe</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Interharmoniczne</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvTimelineSelector</name>
    <message>
        <source>Quick summary</source>
        <translation>Szybkie podsumowanie</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Data analysis</source>
        <translation>Analiza danych</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>The temporary folder cannot take the recording.</source>
        <translation>Folder tymczasowy nie może pomieścić rejestracji.</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvVoltageAdditional</name>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Crest factor</source>
        <translation>Współczynnik szczytu</translation>
    </message>
    <message>
        <source>Unbalance and symmetrical components</source>
        <translation>Asymetria i składowe symetryczne</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>Migotanie światła</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Rejestruj zdarzenia</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>Wskaźnik krótkookresowego migotania światła Pst</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>Wskaźnik długookresowego migotania światła Plt</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvVoltageBase</name>
    <message>
        <source>Phase-to-phase voltage</source>
        <translation>Napięcie międzyfazowe</translation>
    </message>
    <message>
        <source>Log according to global averaging (average value)</source>
        <translation>Rejestruj według globalnego uśredniania (wartość średnia)</translation>
    </message>
    <message>
        <source>Log waveforms after each averaging period</source>
        <translation>Rejestruj przebiegi po każdym okresie uśredniania</translation>
    </message>
    <message>
        <source>Min/Max calculation period:</source>
        <translation>Okres obliczania min./maks.:</translation>
    </message>
    <message>
        <source>Log rapid voltage changes (RVC)</source>
        <translation>Rejestruj szybkie zmiany napięcia (RVC)</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Próg</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Histereza</translation>
    </message>
    <message>
        <source>%Un</source>
        <translation>%Un</translation>
    </message>
    <message>
        <source>Log waveforms and RMS 1/2</source>
        <translation>Rejestruj przebiegi i RMS 1/2</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Rejestruj zdarzenia</translation>
    </message>
    <message>
        <source>Voltage channel</source>
        <translation>Kanał napięciowy</translation>
    </message>
    <message>
        <source>Swells</source>
        <translation>Wzrosty</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Zapady</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Przerwy</translation>
    </message>
    <message>
        <source>N-PE voltage over limit</source>
        <translation>Napięcie N-PE powyżej limitu</translation>
    </message>
    <message>
        <source>Waveshape variations</source>
        <translation>Zmiany kształtu przebiegu</translation>
    </message>
    <message>
        <source>Hold-off time</source>
        <translation>Czas blokady</translation>
    </message>
    <message>
        <source>Phase jumps</source>
        <translation>Skoki fazy</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Log L+/L- voltage</source>
        <translation>Rejestruj napięcie L+/L-</translation>
    </message>
    <message>
        <source>Feature not supported by chosen analyzer</source>
        <translation>Funkcja nieobsługiwana przez wybrany analizator</translation>
    </message>
    <message>
        <source>Log waveforms</source>
        <translation>Rejestruj przebiegi</translation>
    </message>
    <message>
        <source>Phase voltage</source>
        <translation>Napięcie fazowe</translation>
    </message>
    <message>
        <source>Phase voltage DC</source>
        <translation>Napięcie fazowe DC</translation>
    </message>
    <message>
        <source>Phase-to-phase voltage DC</source>
        <translation>Napięcie międzyfazowe DC</translation>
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
        <translation>Polski</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>English (US)</source>
        <translation>Angielski (USA)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukraiński</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>Chiński tradycyjny</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>Chiński uproszczony</translation>
    </message>
</context>
<context>
    <name>Vtl::ChangelogGetter</name>
    <message>
        <source>OQT-R18_EN.html</source>
        <translation>OQT-R18_PL.html</translation>
    </message>
    <message>
        <source>OQT-R26_R26K_R26Kx_EN.html</source>
        <translation>OQT-R26_R26K_R26Kx_PL.html</translation>
    </message>
    <message>
        <source>OQT-R35_R35B_R35M_R43_R64_R69_EN.html</source>
        <translation>OQT-R35_R35B_R35M_R43_R64_R69_PL.html</translation>
    </message>
    <message>
        <source>OQT-R57_EN.html</source>
        <translation>OQT-R57_PL.html</translation>
    </message>
    <message>
        <source>HQZ-R57_EN.html</source>
        <translation>HQZ-R57_PL.html</translation>
    </message>
    <message>
        <source>CHANGELOG_EN/</source>
        <translation>CHANGELOG_PL/</translation>
    </message>
</context>
<context>
    <name>Vtl::ClampsTypeSettingsController</name>
    <message>
        <source> max = </source>
        <translation> maks. = </translation>
    </message>
    <message>
        <source> (min. hardware HWg required)</source>
        <translation> (wymagany sprzęt min. HWg)</translation>
    </message>
</context>
<context>
    <name>Vtl::ConfigurationActionChoiceDialog</name>
    <message>
        <source>Recording settings wizard</source>
        <translation>Kreator ustawień rejestracji</translation>
    </message>
    <message>
        <source>Start recording settings wizard for easy analyzer set up. Send settings to an analyzer and start a power study recording.</source>
        <translation>Uruchom kreator ustawień rejestracji, aby łatwo skonfigurować analizator. Wyślij ustawienia do analizatora i rozpocznij rejestrację parametrów sieci.</translation>
    </message>
    <message>
        <source>Advanced recording settings</source>
        <translation>Zaawansowane ustawienia rejestracji</translation>
    </message>
    <message>
        <source>Open recording settings window for advanced settings. Send settings to analyzer and start a power study recording.</source>
        <translation>Otwórz okno ustawień rejestracji, aby wprowadzić ustawienia zaawansowane. Wyślij ustawienia do analizatora i rozpocznij rejestrację parametrów sieci.</translation>
    </message>
    <message>
        <source>Open settings file</source>
        <translation>Otwórz plik ustawień</translation>
    </message>
    <message>
        <source>Open saved settings file. Send settings to an analyzer and start a power study recording.</source>
        <translation>Otwórz zapisany plik ustawień. Wyślij ustawienia do analizatora i rozpocznij rejestrację parametrów sieci.</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Ustawienia rejestracji</translation>
    </message>
    <message>
        <source>Use only advanced recording settings</source>
        <translation>Używaj tylko zaawansowanych ustawień rejestracji</translation>
    </message>
    <message>
        <source>The recording settings wizard is not available in this version of the program. Use the advanced recording settings.</source>
        <translation>Kreator ustawień rejestracji nie jest dostępny w tej wersji programu. Należy użyć zaawansowanych ustawień rejestracji.</translation>
    </message>
</context>
<context>
    <name>Vtl::NewVersionDialog</name>
    <message>
        <source>NEW_VERSION_DIALOG_TITLE</source>
        <translation>Nowa wersja</translation>
    </message>
    <message>
        <source>NEW_VERSION_INFORMATION</source>
        <translation>Udostępniono nową wersję aplikacji.</translation>
    </message>
    <message>
        <source>NEW_VERSION_QUESTION</source>
        <translation>Czy zainstalować ją teraz?</translation>
    </message>
    <message>
        <source>DONT_ASK_AGAIN_FOR_THIS_VERSION</source>
        <translation>Nie pytaj ponownie o tę wersję</translation>
    </message>
</context>
<context>
    <name>Vtl::NewVersionInstallationFailureDialog</name>
    <message>
        <source>NEW_VERSION__INSTALLATION_FAILURE_DIALOG_TITLE</source>
        <translation>Aktualizacja aplikacji nie powiodła się</translation>
    </message>
    <message>
        <source>NEW_VERSION_INSTALLTION_FAILURE_INFORMATION</source>
        <translation>Aktualizacja aplikacji do nowej wersji nie powiodła się.</translation>
    </message>
    <message>
        <source>NEW_VERSION_INSTALLTION_FAILURE_ADDITIONAL_INFORMATION</source>
        <translation>Jeśli problem będzie się powtarzał, należy pobrać instalator z naszej strony internetowej.</translation>
    </message>
</context>
<context>
    <name>Vtl::NewVersionInstallationHandler</name>
    <message>
        <source>DOWNLOADING_NEW_VERSION</source>
        <translation>Trwa pobieranie nowej wersji</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Vtl::RegistrationTimeline</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>Vtl::StartupUpdateCheck</name>
    <message>
        <source>DOWNLOADING_FIRMWARE</source>
        <translation>Pobieranie oprogramowania układowego</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Vtl::StartupWindowDialog</name>
    <message>
        <source>Set up and recording</source>
        <translation>Konfiguracja i rejestracja</translation>
    </message>
    <message>
        <source>Set up an analyzer and start a power study recording.</source>
        <translation>Skonfiguruj analizator i rozpocznij rejestrację parametrów sieci.</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>Podgląd bieżący</translation>
    </message>
    <message>
        <source>View waveforms, phasors and measurements values in real time.</source>
        <translation>Wyświetlaj przebiegi, wskazy i wartości pomiarów w czasie rzeczywistym.</translation>
    </message>
    <message>
        <source>Get recorded data</source>
        <translation>Pobierz zarejestrowane dane</translation>
    </message>
    <message>
        <source>Get data from an analyzer. View results in plots and tables. Analyze and create reports.</source>
        <translation>Pobierz dane z analizatora. Wyświetlaj wyniki na wykresach i w tabelach. Analizuj i twórz raporty.</translation>
    </message>
    <message>
        <source>Open data file</source>
        <translation>Otwórz plik danych</translation>
    </message>
    <message>
        <source>Open a saved data file. View results in plots and tables. Analyze and create reports.</source>
        <translation>Otwórz zapisany plik danych. Wyświetlaj wyniki na wykresach i w tabelach. Analizuj i twórz raporty.</translation>
    </message>
    <message>
        <source>Startup window</source>
        <translation>Okno startowe</translation>
    </message>
    <message>
        <source>Select an action:</source>
        <translation>Wybierz działanie:</translation>
    </message>
    <message>
        <source>Show this window during startup</source>
        <translation>Pokazuj to okno przy uruchomieniu</translation>
    </message>
</context>
<context>
    <name>Vtl::WiFiAccessPointSettings</name>
    <message>
        <source>Settings:</source>
        <translation>Ustawienia:</translation>
    </message>
    <message>
        <source>Network name (SSID)</source>
        <translation>Nazwa sieci (SSID)</translation>
    </message>
    <message>
        <source>Desired SSID of WiFi network broadcasted by the analyzer</source>
        <translation>Żądany identyfikator SSID sieci WiFi rozgłaszanej przez analizator</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>Desired password of WiFi network broadcasted by the analyzer</source>
        <translation>Żądane hasło sieci WiFi rozgłaszanej przez analizator</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Potwierdź hasło</translation>
    </message>
    <message>
        <source>Confirmation of desired password of WiFi network broadcasted by the analyzer</source>
        <translation>Potwierdzenie żądanego hasła sieci WiFi rozgłaszanej przez analizator</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Restores default settings</source>
        <translation>Przywraca ustawienia domyślne</translation>
    </message>
</context>
<context>
    <name>Vtl::WiFiSettings</name>
    <message>
        <source>WiFi Settings:</source>
        <translation>Ustawienia WiFi:</translation>
    </message>
    <message>
        <source>Access Point</source>
        <translation>Punkt dostępowy</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Discard changed settings</source>
        <translation>Odrzuć zmienione ustawienia</translation>
    </message>
    <message>
        <source>Save settings to the analyzer database</source>
        <translation>Zapisz ustawienia w bazie analizatorów</translation>
    </message>
    <message>
        <source>Save settings to the analyzer database and send them to the analyzer</source>
        <translation>Zapisz ustawienia w bazie analizatorów i wyślij je do analizatora</translation>
    </message>
    <message>
        <source>Feature not supported in current firmware version. Update the analyzer's firmware</source>
        <translation>Funkcja nieobsługiwana w bieżącej wersji oprogramowania układowego. Należy zaktualizować oprogramowanie układowe analizatora</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizard</name>
    <message>
        <source>Recording settings wizard</source>
        <translation>Kreator ustawień rejestracji</translation>
    </message>
    <message>
        <source>Triggering</source>
        <translation>Wyzwalanie</translation>
    </message>
    <message>
        <source>Please select recording trigger</source>
        <translation>Wybierz wyzwalanie rejestracji</translation>
    </message>
    <message>
        <source>Measurement interval</source>
        <translation>Interwał pomiarowy</translation>
    </message>
    <message>
        <source>Please select measurement interval</source>
        <translation>Wybierz interwał pomiarowy</translation>
    </message>
    <message>
        <source>&lt;b&gt;Remember!&lt;/b&gt; Lower measurement interval time will result in greater volume of registered data. If you plan long term recording consider setting higher measurement interval time.</source>
        <translation>&lt;b&gt;Pamiętaj!&lt;/b&gt; Krótszy interwał pomiarowy oznacza większą ilość rejestrowanych danych. W przypadku planowanej długotrwałej rejestracji warto ustawić dłuższy interwał pomiarowy.</translation>
    </message>
    <message>
        <source>Probes type</source>
        <translation>Typ sond</translation>
    </message>
    <message>
        <source>Please select probes type</source>
        <translation>Wybierz typ sond</translation>
    </message>
    <message>
        <source>[V]</source>
        <translation>[V]</translation>
    </message>
    <message>
        <source>Nominal voltage Un</source>
        <translation>Napięcie znamionowe Un</translation>
    </message>
    <message>
        <source>Please select nominal voltage Un value</source>
        <translation>Wybierz wartość napięcia znamionowego Un</translation>
    </message>
    <message>
        <source>[Hz]</source>
        <translation>[Hz]</translation>
    </message>
    <message>
        <source>Nominal frequency fn</source>
        <translation>Częstotliwość znamionowa fn</translation>
    </message>
    <message>
        <source>Please select nominal frequency fn value</source>
        <translation>Wybierz wartość częstotliwości znamionowej fn</translation>
    </message>
    <message>
        <source>Mains system</source>
        <translation>Układ sieci</translation>
    </message>
    <message>
        <source>Please select mains system</source>
        <translation>Wybierz układ sieci</translation>
    </message>
    <message>
        <source>Recording schedule</source>
        <translation>Harmonogram rejestracji</translation>
    </message>
    <message>
        <source>Please set up recording schedule</source>
        <translation>Ustaw harmonogram rejestracji</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizardAnalyzerPage</name>
    <message>
        <source>Analyzer</source>
        <translation>Analizator</translation>
    </message>
    <message>
        <source>Please select analyzer model</source>
        <translation>Wybierz model analizatora</translation>
    </message>
    <message>
        <source>Select analyzer:</source>
        <translation>Wybierz analizator:</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizardFinalPage</name>
    <message>
        <source>Wizard summary</source>
        <translation>Podsumowanie kreatora</translation>
    </message>
    <message>
        <source>What would you like to do with your configuration?</source>
        <translation>Co zrobić z konfiguracją?</translation>
    </message>
    <message>
        <source>Send settings</source>
        <translation>Wyślij ustawienia</translation>
    </message>
    <message>
        <source>Send configuration to analyzer.</source>
        <translation>Wyślij konfigurację do analizatora.</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Zapisz ustawienia</translation>
    </message>
    <message>
        <source>Save analyzer configuration to file.</source>
        <translation>Zapisz konfigurację analizatora do pliku.</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Go to Advanced recording settings.</source>
        <translation>Przejdź do zaawansowanych ustawień rejestracji.</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizardPresetPage</name>
    <message>
        <source>Scenarios</source>
        <translation>Scenariusze</translation>
    </message>
    <message>
        <source>Please select one of the predefined configuration</source>
        <translation>Wybierz jedną z predefiniowanych konfiguracji</translation>
    </message>
    <message>
        <source>Select scenario:</source>
        <translation>Wybierz scenariusz:</translation>
    </message>
    <message>
        <source>Select standard:</source>
        <translation>Wybierz normę:</translation>
    </message>
    <message>
        <source>Additional averaging period:</source>
        <translation>Dodatkowy czas uśredniania:</translation>
    </message>
    <message>
        <source>Scenario %1</source>
        <translation>Scenariusz %1</translation>
    </message>
    <message>
        <source>Standard %1</source>
        <translation>Norma %1</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::PresetScenarioTable</name>
    <message>
        <source>All Parameters</source>
        <translation>Wszystkie parametry</translation>
    </message>
    <message>
        <source>Data Logging (V, I, Hz, THD)</source>
        <translation>Rejestracja danych (V, I, Hz, THD)</translation>
    </message>
    <message>
        <source>Power Study / Energy Audit</source>
        <translation>Badanie mocy / audyt energetyczny</translation>
    </message>
    <message>
        <source>Harmonics to Class A</source>
        <translation>Harmoniczne w klasie A</translation>
    </message>
    <message>
        <source>Power Quality to Class A</source>
        <translation>Jakość energii w klasie A</translation>
    </message>
    <message>
        <source>Harmonics to Class S</source>
        <translation>Harmoniczne w klasie S</translation>
    </message>
    <message>
        <source>Power Quality to Class S</source>
        <translation>Jakość energii w klasie S</translation>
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