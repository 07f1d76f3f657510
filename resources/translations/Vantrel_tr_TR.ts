<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="tr_TR">
<context>
    <name>ActionChoiceDialog</name>
    <message>
        <source>Select an action:</source>
        <translation>Bir işlem seçin:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Show this window during startup</source>
        <translation>Bu pencereyi başlangıçta göster</translation>
    </message>
</context>
<context>
    <name>AnalysisPlotLineThickness</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Çizgi kalınlığı</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 punto</translation>
    </message>
    <message>
        <source>2 points</source>
        <translation>2 punto</translation>
    </message>
    <message>
        <source>3 points</source>
        <translation>3 punto</translation>
    </message>
</context>
<context>
    <name>DataMode</name>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standart</translation>
    </message>
</context>
<context>
    <name>FirmwareChangelogViewer</name>
    <message>
        <source>Changelog</source>
        <translation>Değişiklikler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>%1w </source>
        <translation>%1hf </translation>
    </message>
    <message>
        <source>%1d </source>
        <translation>%1g </translation>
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
        <translation>hf </translation>
    </message>
    <message>
        <source>d </source>
        <translation>g </translation>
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
        <translation>dV/dt (%1/%2, %3 için)</translation>
    </message>
    <message>
        <source>Estimated recording time:</source>
        <translation>Tahmini kayıt süresi:</translation>
    </message>
    <message>
        <source>Rapid voltage changes</source>
        <translation>Hızlı gerilim değişimleri</translation>
    </message>
    <message>
        <source>Waveshape variations U</source>
        <translation>Dalga şekli değişimleri U</translation>
    </message>
    <message>
        <source>Phase jumps U</source>
        <translation>Faz sıçramaları U</translation>
    </message>
    <message>
        <source>START</source>
        <translation>BAŞLAT</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>DURDUR</translation>
    </message>
    <message>
        <source>Mains signalling (%1%2)</source>
        <translation>Şebeke sinyali (%1%2)</translation>
    </message>
    <message>
        <source>Waveform (%1)</source>
        <translation>Dalga şekli (%1)</translation>
    </message>
    <message>
        <source>Transient (%1)</source>
        <translation>Geçici olay (%1)</translation>
    </message>
    <message>
        <source>RMS (%1)</source>
        <translation>RMS (%1)</translation>
    </message>
    <message>
        <source>Value/duration</source>
        <translation>Değer/süre</translation>
    </message>
    <message>
        <source>ANSI/CBEMA</source>
        <translation>ANSI/CBEMA</translation>
    </message>
    <message>
        <source>Time plot</source>
        <translation>Zaman grafiği</translation>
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
        <translation>TOPLAM</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Primer</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Sekonder</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Oran</translation>
    </message>
    <message>
        <source>Voltages and currents</source>
        <translation>Gerilimler ve akımlar</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Güçler</translation>
    </message>
    <message>
        <source>Powers and harmonics</source>
        <translation>Güçler ve harmonikler</translation>
    </message>
    <message>
        <source>Mains frequency (synchronous connection)</source>
        <translation>Şebeke frekansı (senkron bağlantı)</translation>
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
        <translation>K faktörü &gt; maks</translation>
    </message>
    <message>
        <source>K factor &amp;gt; max</source>
        <translation>K faktörü &amp;gt; maks</translation>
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
        <translation>Dalga şekli değişimi U</translation>
    </message>
    <message>
        <source>Phase jump U</source>
        <translation>Faz sıçraması U</translation>
    </message>
    <message>
        <source>V dip</source>
        <translation>Çukur U</translation>
    </message>
    <message>
        <source>V swell</source>
        <translation>Yükselme U</translation>
    </message>
    <message>
        <source>V interruption</source>
        <translation>Kesinti U</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>bilinmiyor</translation>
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
        <translation>bilinmiyor(%1)</translation>
    </message>
    <message>
        <source>Immediate - start recording immediately after pressing START/STOP button.</source>
        <translation>Hemen – START/STOP düğmesine basıldıktan hemen sonra kayıt başlar.</translation>
    </message>
    <message>
        <source>According to schedule - after pressing START/STOP button analyzer
will be waiting for specified time to start recording.</source>
        <translation>Zamanlanmış – START/STOP düğmesine basıldıktan sonra analizör
kayda başlamak için belirtilen zamanı bekler.</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Hemen</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Eşik</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Zamanlanmış</translation>
    </message>
    <message>
        <source>Inrush</source>
        <translation>Kalkış akımı</translation>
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
        <translation>Enerji maliyeti raporu</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Tarih:</translation>
    </message>
    <message>
        <source>Report number:</source>
        <translation>Rapor numarası:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Başlangıç:</translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation>Bitiş:</translation>
    </message>
    <message>
        <source>Intervals priced:</source>
        <translation>Fiyatlandırılan aralıklar:</translation>
    </message>
    <message>
        <source>Intervals without data:</source>
        <translation>Verisiz aralıklar:</translation>
    </message>
    <message>
        <source>Single-zone tariff (C11)</source>
        <translation>Tek zamanlı tarife (C11)</translation>
    </message>
    <message>
        <source>Multi-zone tariff (C12a)</source>
        <translation>Çok zamanlı tarife (C12a)</translation>
    </message>
    <message>
        <source>Annual tariff (C22a)</source>
        <translation>Yıllık tarife (C22a)</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Dilim</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Fiyat</translation>
    </message>
    <message>
        <source>Energy [kWh]</source>
        <translation>Enerji [kWh]</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Maliyet</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Cost plot</source>
        <translation>Maliyet grafiği</translation>
    </message>
    <message>
        <source>Orange: peak hours; blue: off-peak hours.</source>
        <translation>Turuncu: puant saatleri; mavi: puant dışı saatler.</translation>
    </message>
</context>
<context>
    <name>ReportsTariffsText</name>
    <message>
        <source>Energy cost report</source>
        <translation>Enerji maliyeti raporu</translation>
    </message>
    <message>
        <source>Report number:</source>
        <translation>Rapor numarası:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Başlangıç:</translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation>Bitiş:</translation>
    </message>
    <message>
        <source>Intervals priced:</source>
        <translation>Fiyatlandırılan aralıklar:</translation>
    </message>
    <message>
        <source>Intervals without data:</source>
        <translation>Verisiz aralıklar:</translation>
    </message>
    <message>
        <source>Single-zone tariff (C11)</source>
        <translation>Tek zamanlı tarife (C11)</translation>
    </message>
    <message>
        <source>Multi-zone tariff (C12a)</source>
        <translation>Çok zamanlı tarife (C12a)</translation>
    </message>
    <message>
        <source>Annual tariff (C22a)</source>
        <translation>Yıllık tarife (C22a)</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Dilim</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Fiyat</translation>
    </message>
    <message>
        <source>Energy [kWh]</source>
        <translation>Enerji [kWh]</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Maliyet</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
</context>
<context>
    <name>ReportsUserGenerator</name>
    <message>
        <source>Fast stream data</source>
        <translation>Hızlı akış verileri</translation>
    </message>
    <message>
        <source>A/D overflow</source>
        <translation>A/D taşması</translation>
    </message>
    <message>
        <source>time resynchronization</source>
        <translation>zamanın yeniden senkronizasyonu</translation>
    </message>
    <message>
        <source>GPS no synchronization</source>
        <translation>GPS senkronizasyonu yok</translation>
    </message>
    <message>
        <source>PLL no synchronization</source>
        <translation>PLL senkronizasyonu yok</translation>
    </message>
    <message>
        <source>event</source>
        <translation>olay</translation>
    </message>
    <message>
        <source>Analyzer:</source>
        <translation>Analizör:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tip:</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Ürün yazılımı:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Seri numarası:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Başlangıç:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bitiş:</translation>
    </message>
    <message>
        <source>Recording start</source>
        <translation>Kayıt başlangıcı</translation>
    </message>
    <message>
        <source>Recording stop</source>
        <translation>Kayıt bitişi</translation>
    </message>
    <message>
        <source>Number of events:</source>
        <translation>Olay sayısı:</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>İşaretler</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zaman</translation>
    </message>
</context>
<context>
    <name>Vtl15::NormTracker</name>
    <message>
        <source>Recording default settings</source>
        <translation>Kayıt varsayılan ayarları</translation>
    </message>
    <message>
        <source>Standard default settings</source>
        <translation>Standardın varsayılan ayarları</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Temel</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmonikler</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Ara harmonikler</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Olaylar</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Ek</translation>
    </message>
    <message>
        <source>MODIFIED</source>
        <translation>değiştirildi</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Kayıt ayarları</translation>
    </message>
    <message>
        <source>Default standard</source>
        <translation>Varsayılan standart</translation>
    </message>
</context>
<context>
    <name>Vtl15::ScanRefusal</name>
    <message>
        <source>%1 is not an analyzer's card: its identification file (%4 bytes) is not one an analyzer writes.</source>
        <translation>%1 bir analizör kartı değil: tanımlama dosyası (%4 bayt) bir analizörün yazdığı türden değil.</translation>
    </message>
    <message>
        <source>%1: the %2 with serial number %3 is not offered: %3 is not a serial number of this model (%4).</source>
        <translation>%1: %3 seri numaralı %2 sunulmuyor: %3 bu modelin (%4) bir seri numarası değil.</translation>
    </message>
    <message>
        <source>%1: the card of the %2 with serial number %3 is not offered: its file %4 is missing.</source>
        <translation>%1: %3 seri numaralı %2 cihazının kartı sunulmuyor: %4 dosyası eksik.</translation>
    </message>
</context>
<context>
    <name>Vtl15::StandardSettingsUpdateDialog</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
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
        <translation>veya</translation>
    </message>
    <message>
        <source>, </source>
        <comment>NormFileError</comment>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <comment>NormFileError</comment>
        <translation> ve </translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Dikkat!</translation>
    </message>
    <message>
        <source>Settings are not saved! Please confirm settings overwrite.</source>
        <translation>Ayarlar kaydedilmedi! Lütfen ayarların üzerine yazılmasını onaylayın.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Settings read completed successfully.</source>
        <translation>Ayarlar başarıyla okundu.</translation>
    </message>
    <message>
        <source>Please confirm settings write to analyzer.</source>
        <translation>Lütfen ayarların analizöre yazılmasını onaylayın.</translation>
    </message>
    <message>
        <source>Writing new settings will erase all data recorded on the memory card.</source>
        <translation>Yeni ayarların yazılması hafıza kartına kaydedilmiş tüm verileri silecektir.</translation>
    </message>
    <message>
        <source>Please confirm selected settings write to analyzer.</source>
        <translation>Lütfen seçilen ayarların analizöre yazılmasını onaylayın.</translation>
    </message>
    <message>
        <source>Writing new selected settings will erase data from selected configuration recorded on the memory card.</source>
        <translation>Seçilen yeni ayarların yazılması, hafıza kartına kaydedilmiş seçili konfigürasyona ait verileri silecektir.</translation>
    </message>
    <message>
        <source>Settings write completed successfully.</source>
        <translation>Ayarlar başarıyla yazıldı.</translation>
    </message>
    <message>
        <source>Settings write failure!</source>
        <translation>Ayarlar yazılamadı!</translation>
    </message>
    <message>
        <source>Can't send settings. The analyzer is logging data now.</source>
        <translation>Ayarlar gönderilemiyor. Analizör şu anda veri kaydediyor.</translation>
    </message>
    <message>
        <source>Can't send settings. Invalid analyzer connected.</source>
        <translation>Ayarlar gönderilemiyor. Geçersiz analizör bağlı.</translation>
    </message>
    <message>
        <source>Invalid scheduler time.</source>
        <translation>Geçersiz zamanlayıcı saati.</translation>
    </message>
    <message>
        <source>Settings according to standard will change measurement point configuration.&lt;br&gt;</source>
        <translation>Standarda göre ayarlar ölçüm noktası konfigürasyonunu değiştirecektir.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation>Devam etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to restore &lt;b&gt;default values&lt;/b&gt; ?</source>
        <translation>&lt;b&gt;Varsayılan değerleri&lt;/b&gt; geri yüklemek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unable to read user default settings!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kullanıcı varsayılan ayarları okunamıyor!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Settings file not found.</source>
        <translation>Ayar dosyası bulunamadı.</translation>
    </message>
    <message>
        <source>Factory settings readed instead.</source>
        <translation>Bunun yerine fabrika ayarları okundu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Settings load failure!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ayarlar yüklenemedi!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Invalid file</source>
        <translation>Geçersiz dosya</translation>
    </message>
    <message>
        <source>&lt;b&gt;Reading error!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Okuma hatası!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Selected file isn't a valid analysis file.</source>
        <translation>Seçilen dosya geçerli bir analiz dosyası değil.</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiz</translation>
    </message>
    <message>
        <source>Invalid data detected - analysis range error. Do you want to proceed data recovery?</source>
        <translation>Geçersiz veri algılandı - analiz aralığı hatası. Veri kurtarma işlemine devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unable to recover data!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Veriler kurtarılamıyor!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>There are more than %1 values selected. Plot will show the first %1 values only.</source>
        <translation>%1 değerden fazlası seçildi. Grafik yalnızca ilk %1 değeri gösterecek.</translation>
    </message>
    <message>
        <source>Erase data after import?</source>
        <translation>İçe aktarmadan sonra veriler silinsin mi?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unable to start recording!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kayıt başlatılamıyor!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>No disk space left for given point.</source>
        <translation>Bu ölçüm noktası için disk alanı kalmadı.</translation>
    </message>
    <message>
        <source>Only livemode available.</source>
        <translation>Yalnızca canlı mod kullanılabilir.</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kontrol</translation>
    </message>
    <message>
        <source>Scheduler time is stale.</source>
        <translation>Zamanlayıcı saati geçmişte kaldı.</translation>
    </message>
    <message>
        <source>Connection lost!</source>
        <translation>Bağlantı kesildi!</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Bağlantı</translation>
    </message>
    <message>
        <source>Security setting set failure.</source>
        <translation>Güvenlik ayarı yapılamadı.</translation>
    </message>
    <message>
        <source>Analyzer settings</source>
        <translation>Analizör ayarları</translation>
    </message>
    <message>
        <source>Setting set completed successfully.</source>
        <translation>Ayar başarıyla yapıldı.</translation>
    </message>
    <message>
        <source>Can't send setting. The analyzer is logging data now.</source>
        <translation>Ayar gönderilemiyor. Analizör şu anda veri kaydediyor.</translation>
    </message>
    <message>
        <source>Data with later time of recording has been detected. Change to earlier time is forbidden. In order to set earlier time, save recorded data to disk and remove data from memory card.</source>
        <translation>Daha sonraki bir kayıt zamanına sahip veriler algılandı. Daha erken bir zamana geçilemez. Daha erken bir zaman ayarlamak için kaydedilen verileri diske kaydedin ve hafıza kartından silin.</translation>
    </message>
    <message>
        <source>Unable to import!</source>
        <translation>İçe aktarılamıyor!</translation>
    </message>
    <message>
        <source>Incorrect connection type.</source>
        <translation>Hatalı bağlantı tipi.</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Erişim reddedildi</translation>
    </message>
    <message>
        <source>There are more than 12 columns selected. Report will contain the first 12 columns only.</source>
        <translation>12'den fazla sütun seçildi. Rapor yalnızca ilk 12 sütunu içerecek.</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>Kullanıcı raporu</translation>
    </message>
    <message>
        <source>There are more than 1.000.000 cells selected. To copy more than 1.000.000 cells use report save option.</source>
        <translation>1.000.000'dan fazla hücre seçildi. 1.000.000'dan fazla hücreyi kopyalamak için raporu kaydetme seçeneğini kullanın.</translation>
    </message>
    <message>
        <source>There are more than 1.000.000 cells selected. To view more than 1.000.000 cells use report save option.</source>
        <translation>1.000.000'dan fazla hücre seçildi. 1.000.000'dan fazla hücreyi görüntülemek için raporu kaydetme seçeneğini kullanın.</translation>
    </message>
    <message>
        <source>Report generation failed!</source>
        <translation>Rapor oluşturulamadı!</translation>
    </message>
    <message>
        <source>Not enough data.</source>
        <translation>Yeterli veri yok.</translation>
    </message>
    <message>
        <source>Report according to standard</source>
        <translation>Standarda göre rapor</translation>
    </message>
    <message>
        <source>Report generation aborted!</source>
        <translation>Rapor oluşturma iptal edildi!</translation>
    </message>
    <message>
        <source>Probes phase set completed successfully.</source>
        <translation>Prob fazları başarıyla ayarlandı.</translation>
    </message>
    <message>
        <source>Probes phase</source>
        <translation>Prob fazları</translation>
    </message>
    <message>
        <source>Can't send probes phase. The analyzer is logging data now.</source>
        <translation>Prob fazları gönderilemiyor. Analizör şu anda veri kaydediyor.</translation>
    </message>
    <message>
        <source>Data removed successfully.</source>
        <translation>Veriler başarıyla silindi.</translation>
    </message>
    <message>
        <source>Remove data</source>
        <translation>Verileri sil</translation>
    </message>
    <message>
        <source>Card formated successfully.</source>
        <translation>Kart başarıyla biçimlendirildi.</translation>
    </message>
    <message>
        <source>Can't remove data. The analyzer is logging data now.</source>
        <translation>Veriler silinemiyor. Analizör şu anda veri kaydediyor.</translation>
    </message>
    <message>
        <source>Can't format card. The analyzer is logging data now.</source>
        <translation>Kart biçimlendirilemiyor. Analizör şu anda veri kaydediyor.</translation>
    </message>
    <message>
        <source>You are connected to another analyzer, than edited.</source>
        <translation>Düzenlenenden farklı bir analizöre bağlısınız.</translation>
    </message>
    <message>
        <source>Analyzer not connected.</source>
        <translation>Analizör bağlı değil.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Import aborted!&lt;/b&gt;</source>
        <translation>&lt;b&gt;İçe aktarma iptal edildi!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Import data failed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Veriler içe aktarılamadı!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Import failed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;İçe aktarma başarısız!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation>Geçersiz veri</translation>
    </message>
    <message>
        <source>Obslote version of data format</source>
        <translation>Eski veri formatı sürümü</translation>
    </message>
    <message>
        <source>Restore communication mode failed!&lt;br&gt;</source>
        <translation>İletişim modu geri yüklenemedi!&lt;br&gt;</translation>
    </message>
    <message>
        <source>Press START button on your analyzer to force disable mass storage mode.</source>
        <translation>Yığın depolama modunu zorla kapatmak için analizörünüzdeki START düğmesine basın.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Wrong PIN format!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Yanlış PIN formatı!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The proper format is:</source>
        <translation>Doğru format:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Wrong serial number format!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Yanlış seri numarası formatı!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Temel</translation>
    </message>
    <message>
        <source>Analyzer with this hardware version does not support:</source>
        <translation>Bu donanım sürümüne sahip analizör şunları desteklemiyor:</translation>
    </message>
    <message>
        <source>- automatic probes selection</source>
        <translation>- otomatik prob seçimi</translation>
    </message>
    <message>
        <source>Minimal hardware version required: HWg.</source>
        <translation>Gereken en düşük donanım sürümü: HWg.</translation>
    </message>
    <message>
        <source>Please:</source>
        <translation>Lütfen:</translation>
    </message>
    <message>
        <source>- select probes manually</source>
        <translation>- probları elle seçin</translation>
    </message>
    <message>
        <source>- recording transients events with threshold under 150 V</source>
        <translation>- eşiği 150 V altında olan geçici olayların kaydı</translation>
    </message>
    <message>
        <source>- set transients threshold value min. 150 V</source>
        <translation>- geçici olay eşik değerini en az 150 V yapın</translation>
    </message>
    <message>
        <source>Operation error</source>
        <translation>İşlem hatası</translation>
    </message>
    <message>
        <source>No disk space allocated for given point.</source>
        <translation>Bu ölçüm noktası için disk alanı ayrılmadı.</translation>
    </message>
    <message>
        <source>Are you sure to disable &lt;b&gt;XR-9&lt;/b&gt; module?&lt;br&gt;</source>
        <translation>&lt;b&gt;XR-9&lt;/b&gt; modülünü devre dışı bırakmak istediğinizden emin misiniz?&lt;br&gt;</translation>
    </message>
    <message>
        <source>After disabling, communication with the analyzer via XR-9 will not be possible.</source>
        <translation>Devre dışı bırakıldıktan sonra analizörle XR-9 üzerinden iletişim mümkün olmayacaktır.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Are you sure to disable &lt;b&gt;GSM&lt;/b&gt; module?&lt;br&gt;</source>
        <translation>&lt;b&gt;GSM&lt;/b&gt; modülünü devre dışı bırakmak istediğinizden emin misiniz?&lt;br&gt;</translation>
    </message>
    <message>
        <source>After disabling, communication with the analyzer via GSM and SMS alerts will not be possible.</source>
        <translation>Devre dışı bırakıldıktan sonra analizörle GSM üzerinden iletişim ve SMS uyarıları mümkün olmayacaktır.</translation>
    </message>
    <message>
        <source>Are you sure to disable &lt;b&gt;WiFi&lt;/b&gt; module?&lt;br&gt;</source>
        <translation>&lt;b&gt;WiFi&lt;/b&gt; modülünü devre dışı bırakmak istediğinizden emin misiniz?&lt;br&gt;</translation>
    </message>
    <message>
        <source>After disabling, communication with the analyzer via WiFI will not be possible.</source>
        <translation>Devre dışı bırakıldıktan sonra analizörle WiFi üzerinden iletişim mümkün olmayacaktır.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove data?&lt;br&gt;</source>
        <translation>Verileri silmek istediğinizden emin misiniz?&lt;br&gt;</translation>
    </message>
    <message>
        <source>Remove Data</source>
        <translation>Verileri Sil</translation>
    </message>
    <message>
        <source>Memory card formatting will delete all saved data and restore default recording settings.&lt;br&gt;</source>
        <translation>Hafıza kartının biçimlendirilmesi kaydedilmiş tüm verileri silecek ve varsayılan kayıt ayarlarını geri yükleyecektir.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Analyzer's upgrade will delete all saved data and restore default recording settings.&lt;br&gt;</source>
        <translation>Analizörün yükseltilmesi kaydedilmiş tüm verileri silecek ve varsayılan kayıt ayarlarını geri yükleyecektir.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Factory configuration will change current configuration.</source>
        <translation>Fabrika konfigürasyonu mevcut konfigürasyonu değiştirecektir.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigürasyon</translation>
    </message>
    <message>
        <source>You are already connected with analyzer.</source>
        <translation>Analizöre zaten bağlısınız.</translation>
    </message>
    <message>
        <source>Analyzer already exist in analyzer database.</source>
        <translation>Analizör, analizör veritabanında zaten mevcut.</translation>
    </message>
    <message>
        <source>Analyzer database</source>
        <translation>Analizör veritabanı</translation>
    </message>
    <message>
        <source>Empty tariff name is prohibited.</source>
        <translation>Boş tarife adına izin verilmez.</translation>
    </message>
    <message>
        <source>Empty tariff name</source>
        <translation>Boş tarife adı</translation>
    </message>
    <message>
        <source>Conflicts:</source>
        <translation>Çakışmalar:</translation>
    </message>
    <message>
        <source>The first match will be used.</source>
        <translation>İlk eşleşme kullanılacak.</translation>
    </message>
    <message>
        <source>There has been conflicts in billing zones</source>
        <translation>Tarife dilimlerinde çakışmalar var</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inadequate connection type to change %1 settings.&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 ayarlarını değiştirmek için bağlantı tipi uygun değil.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The proper connections is: </source>
        <translation>Doğru bağlantılar: </translation>
    </message>
    <message>
        <source>Can't generate table summary! </source>
        <translation>Tablo özeti oluşturulamıyor! </translation>
    </message>
    <message>
        <source>Quick summary</source>
        <translation>Hızlı özet</translation>
    </message>
    <message>
        <source>Can't generate graphical summary!</source>
        <translation>Grafik özeti oluşturulamıyor!</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Uygulamadan çıkmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the analysis?</source>
        <translation>Analizden çıkmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to open new analysis file?</source>
        <translation>Yeni analiz dosyası açmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Opening new file will close opened window.</source>
        <translation>Yeni dosya açılırsa açık pencere kapanacaktır.</translation>
    </message>
    <message>
        <source>Are you sure you want to open analysis?</source>
        <translation>Analizi açmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Opening analysis will close opened window.</source>
        <translation>Analiz açılırsa açık pencere kapanacaktır.</translation>
    </message>
    <message>
        <source>Unable to import data.&lt;br&gt;</source>
        <translation>Veriler içe aktarılamıyor.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Norm settings are missing for measurement point(s) %1.</source>
        <translation>Şu ölçüm noktaları için standart ayarları eksik: %1.</translation>
    </message>
    <message>
        <source>&lt;br&gt;New analyzer settings must be sent before starting registration.</source>
        <translation>&lt;br&gt;Kayda başlamadan önce yeni analizör ayarları gönderilmelidir.</translation>
    </message>
    <message>
        <source>Norm settings error</source>
        <translation>Standart ayarları hatası</translation>
    </message>
    <message>
        <source>Error! Not enough space left on the hard drive.</source>
        <translation>Hata! Sabit diskte yeterli alan yok.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>Select the type of data:</source>
        <translation>Veri tipini seçin:</translation>
    </message>
    <message>
        <source>Error! SD card is missing or damaged.</source>
        <translation>Hata! SD kart yok veya hasarlı.</translation>
    </message>
    <message>
        <source>Report is being generated. Please wait for completion of the generation or abort it.</source>
        <translation>Rapor oluşturuluyor. Lütfen oluşturmanın tamamlanmasını bekleyin veya iptal edin.</translation>
    </message>
    <message>
        <source> already exists. Do you want to replace it?</source>
        <translation> zaten mevcut. Değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Analyzer needs to be updated to newer version in order to present requested window</source>
        <translation>İstenen pencerenin gösterilebilmesi için analizörün daha yeni bir sürüme güncellenmesi gerekiyor</translation>
    </message>
    <message>
        <source>Analyzer needs update</source>
        <translation>Analizör güncellenmeli</translation>
    </message>
    <message>
        <source>Do you really want to exit recording settings wizard?</source>
        <translation>Kayıt ayarları sihirbazından gerçekten çıkmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>All changes will be lost!</source>
        <translation>Tüm değişiklikler kaybolacak!</translation>
    </message>
    <message>
        <source>Chosen configuration requires newer version of analyzer firmware.</source>
        <translation>Seçilen konfigürasyon daha yeni bir analizör ürün yazılımı sürümü gerektiriyor.</translation>
    </message>
    <message>
        <source>Meter needs to be updated.</source>
        <translation>Ölçer güncellenmeli.</translation>
    </message>
    <message>
        <source>Invalid measurement point configuration</source>
        <translation>Geçersiz ölçüm noktası konfigürasyonu</translation>
    </message>
    <message>
        <source>Passwords are not equal!</source>
        <translation>Parolalar aynı değil!</translation>
    </message>
    <message>
        <source>Password is too short!</source>
        <translation>Parola çok kısa!</translation>
    </message>
    <message>
        <source>It should be at least 8 characters long.</source>
        <translation>En az 8 karakter uzunluğunda olmalıdır.</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>Parola çok uzun!</translation>
    </message>
    <message>
        <source>It should be at most 63 characters long.</source>
        <translation>En fazla 63 karakter uzunluğunda olmalıdır.</translation>
    </message>
    <message>
        <source>SSID is too short!</source>
        <translation>SSID çok kısa!</translation>
    </message>
    <message>
        <source>It should be at least 1 characters long.</source>
        <translation>En az 1 karakter uzunluğunda olmalıdır.</translation>
    </message>
    <message>
        <source>SSID is too long!</source>
        <translation>SSID çok uzun!</translation>
    </message>
    <message>
        <source>It should be at most 32 characters long.</source>
        <translation>En fazla 32 karakter uzunluğunda olmalıdır.</translation>
    </message>
    <message>
        <source>Current analyzer firmware version does not support WiFi Access Point mode.</source>
        <translation>Mevcut analizör ürün yazılımı sürümü WiFi erişim noktası modunu desteklemiyor.</translation>
    </message>
    <message>
        <source>Analyzer needs to be updated to newer version in order to use full functionality.</source>
        <translation>Tüm işlevlerin kullanılabilmesi için analizörün daha yeni bir sürüme güncellenmesi gerekiyor.</translation>
    </message>
    <message>
        <source>Cannot start recording. Auto probes detection failed. Please check probes connection.</source>
        <translation>Kayıt başlatılamıyor. Otomatik prob algılama başarısız. Lütfen prob bağlantısını kontrol edin.</translation>
    </message>
    <message>
        <source>Auto probes detection failed</source>
        <translation>Otomatik prob algılama başarısız</translation>
    </message>
    <message>
        <source>Problem with erasing data.</source>
        <translation>Veriler silinirken sorun oluştu.</translation>
    </message>
    <message>
        <source>Please try again or make data backup and manually erase analyzer memory from menu Analyzer -&gt; Data Removal.</source>
        <translation>Lütfen tekrar deneyin veya verileri yedekleyip analizör hafızasını Analizör -&gt; Veri Silme menüsünden elle silin.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Hata!</translation>
    </message>
    <message>
        <source>Configuration sent</source>
        <translation>Konfigürasyon gönderildi</translation>
    </message>
    <message>
        <source>Configuration succesfully sent to the analyzer.</source>
        <translation>Konfigürasyon analizöre başarıyla gönderildi.</translation>
    </message>
    <message>
        <source>Do you wish to start recording?</source>
        <translation>Kayda başlamak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Firmware %1 or later is needed.</source>
        <translation>Ürün yazılımı %1 veya daha yenisi gerekiyor.</translation>
    </message>
    <message>
        <source>Date and time set failure.</source>
        <translation>Tarih ve saat ayarlanamadı.</translation>
    </message>
    <message>
        <source>The analyzer divides its whole memory card between the measurement points.</source>
        <translation>Analizör tüm hafıza kartını ölçüm noktaları arasında paylaştırır.</translation>
    </message>
    <message>
        <source>Give the free part of the card to a measurement point before sending the settings.</source>
        <translation>Ayarları göndermeden önce kartın boş kısmını bir ölçüm noktasına verin.</translation>
    </message>
    <message>
        <source>No data selected.</source>
        <translation>Veri seçilmedi.</translation>
    </message>
    <message>
        <source>Select the data of a measurement point on the time line first.</source>
        <translation>Önce zaman çizelgesinde bir ölçüm noktasının verilerini seçin.</translation>
    </message>
    <message>
        <source>The analysis file was imported by another version of the program and cannot be read by this one. Please import the recording again.</source>
        <translation>Analiz dosyası programın başka bir sürümüyle içe aktarılmış ve bu sürüm tarafından okunamıyor. Lütfen kaydı yeniden içe aktarın.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Saving error!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kaydetme hatası!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The list of registered analyzers could not be saved, so the changed reminders would be lost. Check that the program's user folder can be written, then confirm again.</source>
        <translation>Kayıtlı analizörler listesi kaydedilemedi, bu nedenle değiştirilen hatırlatıcılar kaybolacaktı. Programın kullanıcı klasörüne yazılabildiğini kontrol edin, ardından yeniden onaylayın.</translation>
    </message>
    <message>
        <source>Certificate of calibration</source>
        <translation>Kalibrasyon sertifikası</translation>
    </message>
    <message>
        <source>The file %1 could not be read, so the program goes on with its defaults.</source>
        <translation>%1 dosyası okunamadı, bu nedenle program varsayılan ayarlarıyla devam ediyor.</translation>
    </message>
    <message>
        <source>Its content is kept, unchanged, in %1.</source>
        <translation>İçeriği değiştirilmeden %1 içinde saklanıyor.</translation>
    </message>
    <message>
        <source>It could not be kept aside either, so the program does not write over it.</source>
        <translation>Dosyanın bir kopyası da saklanamadı, bu nedenle program dosyanın üzerine yazmıyor.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened.</source>
        <translation>%1 dosyası açılamadı.</translation>
    </message>
    <message>
        <source>It does not exist, cannot be read or is no file that the program opens.</source>
        <translation>Dosya yok, okunamıyor veya programın açtığı bir dosya değil.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>&lt;b&gt;No data to read!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Okunacak veri yok!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The chosen measurement points hold no recorded data.</source>
        <translation>Seçilen ölçüm noktalarında kaydedilmiş veri yok.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The port settings were not sent.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bağlantı noktası ayarları gönderilmedi.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The analyzer reported a value that no button of this page shows. Choose a button in each group that shows none, then press Change again.</source>
        <translation>Analizör, bu sayfadaki hiçbir düğmenin göstermediği bir değer bildirdi. Hiçbir düğmenin seçili olmadığı her grupta bir düğme seçin ve ardından yeniden Değiştir düğmesine basın.</translation>
    </message>
    <message>
        <source>The analyzer is connected, but its PIN could not be stored in the list of registered analyzers. Check that the program's user folder can be written.</source>
        <translation>Analizör bağlandı, ancak PIN'i kayıtlı analizörler listesine kaydedilemedi. Programın kullanıcı klasörüne yazılabildiğini kontrol edin.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CagFileDialogFactory</name>
    <message>
        <source>Settings files (*.settings)</source>
        <translation>Ayar dosyaları (*.settings)</translation>
    </message>
    <message>
        <source>Analysis files (*.analysis)</source>
        <translation>Analiz dosyaları (*.analysis)</translation>
    </message>
    <message>
        <source>Configuration files (*.config)</source>
        <translation>Konfigürasyon dosyaları (*.config)</translation>
    </message>
    <message>
        <source>Image files (*.png)</source>
        <translation>Görüntü dosyaları (*.png)</translation>
    </message>
    <message>
        <source>Image files (*.jpeg *.jpg)</source>
        <translation>Görüntü dosyaları (*.jpeg *.jpg)</translation>
    </message>
    <message>
        <source>Image files (*.bmp)</source>
        <translation>Görüntü dosyaları (*.bmp)</translation>
    </message>
    <message>
        <source>Image files (*.xpm)</source>
        <translation>Görüntü dosyaları (*.xpm)</translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>PDF dosyaları (*.pdf)</translation>
    </message>
    <message>
        <source>Html files (*.html)</source>
        <translation>HTML dosyaları (*.html)</translation>
    </message>
    <message>
        <source>Csv files (*.csv)</source>
        <translation>CSV dosyaları (*.csv)</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Metin dosyaları (*.txt)</translation>
    </message>
    <message>
        <source>PQDIF Files (*.pqd)</source>
        <translation>PQDIF dosyaları (*.pqd)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Any files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Vantrel files (%1)</source>
        <translation>Vantrel dosyaları (%1)</translation>
    </message>
    <message>
        <source>%1 files (*.%2)</source>
        <translation>%1 dosyaları (*.%2)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CagSimulatorsAdding</name>
    <message>
        <source>Simulator</source>
        <translation>Simülatör</translation>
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
        <translation>Şebeke</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batarya</translation>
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
        <translation>Şarj duraklatıldı</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Şarj oluyor</translation>
    </message>
    <message>
        <source>Precharging</source>
        <translation>Ön şarj</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CalR35AnalyzerStatus</name>
    <message>
        <source>Unknown state</source>
        <translation>Bilinmeyen durum</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Kayıt durduruldu</translation>
    </message>
    <message>
        <source>Logging in progress</source>
        <translation>Kayıt yapılıyor</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçimlendirme</translation>
    </message>
    <message>
        <source>No memory card</source>
        <translation>Hafıza kartı yok</translation>
    </message>
    <message>
        <source>memory card failure</source>
        <translation>hafıza kartı arızası</translation>
    </message>
    <message>
        <source>Waiting for PIN</source>
        <translation>PIN bekleniyor</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Güncelleme yapılıyor</translation>
    </message>
    <message>
        <source>AntiTheft Mode</source>
        <translation>Hırsızlık Önleme Modu</translation>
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
        <translation>Şebeke</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batarya</translation>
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
        <translation>Şarj duraklatıldı</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Şarj oluyor</translation>
    </message>
    <message>
        <source>Precharging</source>
        <translation>Ön şarj</translation>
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
        <translation>Sürüm</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdaImportProgress</name>
    <message>
        <source>Importing data</source>
        <translation>Veriler içe aktarılıyor</translation>
    </message>
    <message>
        <source>Received:</source>
        <translation>Alınan:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Hız:</translation>
    </message>
    <message>
        <source>Estimated time:</source>
        <translation>Tahmini süre:</translation>
    </message>
    <message>
        <source>Switching communication mode ...</source>
        <translation>İletişim modu değiştiriliyor ...</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbAddNew</name>
    <message>
        <source>Analyzer database</source>
        <translation>Analizör veritabanı</translation>
    </message>
    <message>
        <source>New analyzer description:</source>
        <translation>Yeni analizör açıklaması:</translation>
    </message>
    <message>
        <source>Analyzer type:</source>
        <translation>Analizör tipi:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Seri numarası:</translation>
    </message>
    <message>
        <source>Date of calibration:</source>
        <translation>Kalibrasyon tarihi:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notlar:</translation>
    </message>
    <message>
        <source>Auto PIN</source>
        <translation>Otomatik PIN</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Change PIN code</source>
        <translation>PIN kodunu değiştir</translation>
    </message>
    <message>
        <source>Change GSM settings</source>
        <translation>GSM ayarlarını değiştir</translation>
    </message>
    <message>
        <source>Change WiFi settings</source>
        <translation>WiFi ayarlarını değiştir</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbDevicePin</name>
    <message>
        <source>New PIN code</source>
        <translation>Yeni PIN kodu</translation>
    </message>
    <message>
        <source>Confirm PIN code</source>
        <translation>PIN kodunu onaylayın</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Change device  PIN code</source>
        <translation>Cihaz PIN kodunu değiştir</translation>
    </message>
    <message>
        <source>(offline)</source>
        <translation>(çevrimdışı)</translation>
    </message>
    <message>
        <source>PINs are not the same.</source>
        <translation>PIN'ler aynı değil.</translation>
    </message>
    <message>
        <source>Invalid PIN format</source>
        <translation>Geçersiz PIN formatı</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbEdit</name>
    <message>
        <source>Analyzer database</source>
        <translation>Analizör veritabanı</translation>
    </message>
    <message>
        <source>Edit analyzer description:</source>
        <translation>Analizör açıklamasını düzenle:</translation>
    </message>
    <message>
        <source>Analyzer type:</source>
        <translation>Analizör tipi:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Seri numarası:</translation>
    </message>
    <message>
        <source>Date of calibration:</source>
        <translation>Kalibrasyon tarihi:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Açıklama:</translation>
    </message>
    <message>
        <source>Expiration reminder</source>
        <translation>Süre sonu hatırlatıcısı</translation>
    </message>
    <message>
        <source>AutoPIN</source>
        <translation>Otomatik PIN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Change PIN code</source>
        <translation>PIN kodunu değiştir</translation>
    </message>
    <message>
        <source>Change GSM settings</source>
        <translation>GSM ayarlarını değiştir</translation>
    </message>
    <message>
        <source>Change WiFi settings</source>
        <translation>WiFi ayarlarını değiştir</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbGsmPin</name>
    <message>
        <source>Change GSM PIN code</source>
        <translation>GSM PIN kodunu değiştir</translation>
    </message>
    <message>
        <source>Old PIN code:</source>
        <translation>Eski PIN kodu:</translation>
    </message>
    <message>
        <source>New PIN code</source>
        <translation>Yeni PIN kodu</translation>
    </message>
    <message>
        <source>Confirm PIN code</source>
        <translation>PIN kodunu onaylayın</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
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
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Change GSM PIN</source>
        <translation>GSM PIN'ini değiştir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>GSM settings</source>
        <translation>GSM ayarları</translation>
    </message>
    <message>
        <source>(offline)</source>
        <translation>(çevrimdışı)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbRegisteredDevicesTableModel</name>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>Analizör tipi</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Date of calibration</source>
        <translation>Kalibrasyon tarihi</translation>
    </message>
    <message>
        <source>Auto PIN?</source>
        <translation>Otomatik PIN?</translation>
    </message>
    <message>
        <source>SIM Active?</source>
        <translation>SIM etkin mi?</translation>
    </message>
    <message>
        <source>GSM IP Address</source>
        <translation>GSM IP adresi</translation>
    </message>
    <message>
        <source>WiFi IP Address</source>
        <translation>WiFi IP adresi</translation>
    </message>
    <message>
        <source>Expiration reminder</source>
        <translation>Süre sonu hatırlatıcısı</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbRemove</name>
    <message>
        <source>Analyzer database</source>
        <translation>Analizör veritabanı</translation>
    </message>
    <message>
        <source>Remove analyzer:</source>
        <translation>Analizörü kaldır:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Are you sure you want to remove analyzer</source>
        <translation>Analizörü uygulama veritabanından</translation>
    </message>
    <message>
        <source>from application database?</source>
        <translation>kaldırmak istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbSimCardPinEnter</name>
    <message>
        <source>Enter SIM Card PIN</source>
        <translation>SIM kart PIN'ini girin</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbSimCardUnlock</name>
    <message>
        <source>Unlock SIM Card</source>
        <translation>SIM kartın kilidini aç</translation>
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
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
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
        <translation>Analizörün bağlanacağı WiFi ağının SSID'si</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Anahtar</translation>
    </message>
    <message>
        <source>WiFi network password to which the analyzer will be connected</source>
        <translation>Analizörün bağlanacağı WiFi ağının parolası</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adresler</translation>
    </message>
    <message>
        <source>Automatic (DHCP)</source>
        <translation>Otomatik (DHCP)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Elle</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP adresi</translation>
    </message>
    <message>
        <source>Net Mask</source>
        <translation>Ağ maskesi</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Ağ geçidi</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Analyzer's IP to which Vantrel will try connect</source>
        <translation>Vantrel'in bağlanmaya çalışacağı analizör IP adresi</translation>
    </message>
    <message>
        <source>External IP Address</source>
        <translation>Harici IP adresi</translation>
    </message>
    <message>
        <source>External Port</source>
        <translation>Harici port</translation>
    </message>
    <message>
        <source>WiFi settings</source>
        <translation>WiFi ayarları</translation>
    </message>
    <message>
        <source>(offline)</source>
        <translation>(çevrimdışı)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcAccessDenied</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Failure to connect to analyzer. Incorrect PIN code.</source>
        <translation>Analizöre bağlanılamadı. Yanlış PIN kodu.</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Dikkat!</translation>
    </message>
    <message>
        <source>Communication with the analyzer will be locked for 10 minutes after three failed attempts to authorize.</source>
        <translation>Üç başarısız yetkilendirme denemesinden sonra analizörle iletişim 10 dakika boyunca kilitlenecektir.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcConnection</name>
    <message>
        <source>Connection</source>
        <translation>Bağlantı</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcDeviceLocked</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Analyzer locked due to too many invalid PIN attempts.</source>
        <translation>Analizör çok fazla hatalı PIN denemesi nedeniyle kilitlendi.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcEnterPin</name>
    <message>
        <source>Please enter PIN:</source>
        <translation>Lütfen PIN girin:</translation>
    </message>
    <message>
        <source>Store PIN in database</source>
        <translation>PIN'i veritabanında sakla</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Gir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcEstablishmentProgress</name>
    <message>
        <source>Setting up connection...</source>
        <translation>Bağlantı kuruluyor...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcScanList</name>
    <message>
        <source>USB connection</source>
        <translation>USB bağlantısı</translation>
    </message>
    <message>
        <source>Wireless connection</source>
        <translation>Kablosuz bağlantı</translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation>Seri bağlantı</translation>
    </message>
    <message>
        <source>GSM connection</source>
        <translation>GSM bağlantısı</translation>
    </message>
    <message>
        <source>WiFi connection</source>
        <translation>WiFi bağlantısı</translation>
    </message>
    <message>
        <source>Memory card connection</source>
        <translation>Hafıza kartı bağlantısı</translation>
    </message>
    <message>
        <source>Undefined connection</source>
        <translation>Tanımsız bağlantı</translation>
    </message>
    <message>
        <source>Available analyzers:</source>
        <translation>Kullanılabilir analizörler:</translation>
    </message>
    <message>
        <source>Searching for analyzers...</source>
        <translation>Analizörler aranıyor...</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Yeniden ara</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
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
        <translation>Algılanan kart performans gereksinimlerini karşılamıyor veya arızalı. Lütfen geçerli bir kart takın.</translation>
    </message>
    <message>
        <source>Detected card needs to be formatted. Please complete card formatting procedure first.</source>
        <translation>Algılanan kartın biçimlendirilmesi gerekiyor. Lütfen önce kart biçimlendirme işlemini tamamlayın.</translation>
    </message>
    <message>
        <source>No card detected. Please insert a valid card.</source>
        <translation>Kart algılanmadı. Lütfen geçerli bir kart takın.</translation>
    </message>
    <message>
        <source>Detected card comes from another analyzer. Please enter a valid PIN.</source>
        <translation>Algılanan kart başka bir analizöre ait. Lütfen geçerli bir PIN girin.</translation>
    </message>
    <message>
        <source>Analyzer firmware update procedure detected. Please complete update procedure first.</source>
        <translation>Analizör ürün yazılımı güncelleme işlemi algılandı. Lütfen önce güncelleme işlemini tamamlayın.</translation>
    </message>
    <message>
        <source>Analyzer currently connected to PC.</source>
        <translation>Analizör şu anda PC'ye bağlı.</translation>
    </message>
    <message>
        <source>Invalid analyzer state.</source>
        <translation>Geçersiz analizör durumu.</translation>
    </message>
    <message>
        <source>Invalid argument.</source>
        <translation>Geçersiz bağımsız değişken.</translation>
    </message>
    <message>
        <source>Unable to establish connection with analyzer.</source>
        <translation>Analizörle bağlantı kurulamıyor.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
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
        <translation>Bağlantı kuruldu</translation>
    </message>
    <message>
        <source>Firmware version: </source>
        <translation>Ürün yazılımı sürümü: </translation>
    </message>
    <message>
        <source>Hardware version: </source>
        <translation>Donanım sürümü: </translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>S/N:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeAvailable</name>
    <message>
        <source>Firmware upgrade available</source>
        <translation>Ürün yazılımı yükseltmesi mevcut</translation>
    </message>
    <message>
        <source>NOTE: Analyzer's card will be formatted (all data will be removed).&lt;br/&gt;&lt;br/&gt;Before updating firmware all data should be saved. Upon completing the upgrade, and before initiating the data recording process, settings should be redone. This will help avoiding discrepancies in recorded data.</source>
        <translation>NOT: Analizörün kartı biçimlendirilecektir (tüm veriler silinecektir).&lt;br/&gt;&lt;br/&gt;Ürün yazılımını güncellemeden önce tüm veriler kaydedilmelidir. Yükseltme tamamlandıktan sonra ve veri kaydı başlatılmadan önce ayarlar yeniden yapılmalıdır. Bu, kaydedilen verilerde tutarsızlıkların önlenmesine yardımcı olur.</translation>
    </message>
    <message>
        <source>Do you want to upgrade analyzer's firmware to the latest version?</source>
        <translation>Analizörün ürün yazılımını en son sürüme yükseltmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Firmwares changelog</source>
        <translation>Ürün yazılımı değişiklikleri</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeFailure</name>
    <message>
        <source>Failure to upgrade analyzer firmware.</source>
        <translation>Analizör ürün yazılımı yükseltilemedi.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeProgress</name>
    <message>
        <source>Analyzer firmware upgrade progress:</source>
        <translation>Analizör ürün yazılımı yükseltme ilerlemesi:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeSuccess</name>
    <message>
        <source>Analyzer firmware upgraded successfully.</source>
        <translation>Analizör ürün yazılımı başarıyla yükseltildi.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdeCloseToExpire</name>
    <message>
        <source>The following analyzers will expire soon:</source>
        <translation>Aşağıdaki analizörlerin süresi yakında dolacak:</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>Analizör tipi</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Kalibrasyon tarihi</translation>
    </message>
    <message>
        <source>Expiry date</source>
        <translation>Bitiş tarihi</translation>
    </message>
    <message>
        <source>Remind next time</source>
        <translation>Sonra hatırlat</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdeMain</name>
    <message>
        <source>Certificate of calibration</source>
        <translation>Kalibrasyon sertifikası</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdeOutOfDate</name>
    <message>
        <source>The following analyzers are out of date:</source>
        <translation>Aşağıdaki analizörlerin süresi doldu:</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>Analizör tipi</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Kalibrasyon tarihi</translation>
    </message>
    <message>
        <source>Expiry date</source>
        <translation>Bitiş tarihi</translation>
    </message>
    <message>
        <source>Remind next time</source>
        <translation>Sonra hatırlat</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfActiveMedia</name>
    <message>
        <source>Active media</source>
        <translation>Etkin ortam</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Seri port</translation>
    </message>
    <message>
        <source>TCP/IP over GSM</source>
        <translation>GSM üzerinden TCP/IP</translation>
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
        <translation>Faz 1</translation>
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
        <translation>Ort.</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>Anlık</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>Tüm
renkleri
değiştir</translation>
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
        <translation>Faz 1</translation>
    </message>
    <message>
        <source>Phase 2</source>
        <translation>Faz 2</translation>
    </message>
    <message>
        <source>Phase 3</source>
        <translation>Faz 3</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Toplam</translation>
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
        <translation>Ort.</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>Anlık</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>Tüm
renkleri
değiştir</translation>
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
        <translation>Ort.</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>Anlık</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>Tüm
renkleri
değiştir</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfAnalysisColorTableEnergy</name>
    <message>
        <source>Phase 1</source>
        <translation>Faz 1</translation>
    </message>
    <message>
        <source>Phase 2</source>
        <translation>Faz 2</translation>
    </message>
    <message>
        <source>Phase 3</source>
        <translation>Faz 3</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>ort.</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>Tüm
renkleri
değiştir</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfAnalyzer</name>
    <message>
        <source>Analyzer</source>
        <translation>Analizör</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfApplication</name>
    <message>
        <source>Application</source>
        <translation>Uygulama</translation>
    </message>
    <message>
        <source>Display settings</source>
        <translation>Görüntü ayarları</translation>
    </message>
    <message>
        <source>Updates settings</source>
        <translation>Güncelleme ayarları</translation>
    </message>
    <message>
        <source>Default analyzer type:</source>
        <translation>Varsayılan analizör tipi:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDeviceAdd</name>
    <message>
        <source>Add device to the filter</source>
        <translation>Filtreye cihaz ekle</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Cihaz:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Cihaz seçin</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDeviceEdit</name>
    <message>
        <source>Edit device within the filter</source>
        <translation>Filtredeki cihazı düzenle</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Cihaz:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Cihaz seçin</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDeviceRemove</name>
    <message>
        <source>Remove device from the filter</source>
        <translation>Cihazı filtreden kaldır</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Cihaz:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDisplay</name>
    <message>
        <source>Display mode</source>
        <translation>Görüntüleme modu</translation>
    </message>
    <message>
        <source>Open in fullscreen mode</source>
        <translation>Tam ekran modunda aç</translation>
    </message>
    <message>
        <source>Show text under icons on toolbar</source>
        <translation>Simgelerin altında metin göster</translation>
    </message>
    <message>
        <source>Show start window during startup</source>
        <translation>Başlangıçta başlangıç penceresini göster</translation>
    </message>
    <message>
        <source>Show recording settings mode window</source>
        <translation>Kayıt ayarları modu penceresini göster</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfEnergyCostCalculatorMultiZone</name>
    <message>
        <source>Billing zone I</source>
        <translation>Tarife dilimi I</translation>
    </message>
    <message>
        <source>Billing zone II</source>
        <translation>Tarife dilimi II</translation>
    </message>
    <message>
        <source>Billing zone III</source>
        <translation>Tarife dilimi III</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfImport</name>
    <message>
        <source>Excluded devices</source>
        <translation>Hariç tutulan cihazlar</translation>
    </message>
    <message>
        <source>CBEMA settings</source>
        <translation>CBEMA ayarları</translation>
    </message>
    <message>
        <source>ANSI settings</source>
        <translation>ANSI ayarları</translation>
    </message>
    <message>
        <source>Data analysis time settings</source>
        <translation>Veri analizi zaman ayarları</translation>
    </message>
    <message>
        <source>Energy tariffs settings</source>
        <translation>Enerji tarifesi ayarları</translation>
    </message>
    <message>
        <source>Single-zone rate</source>
        <translation>Tek zamanlı tarife</translation>
    </message>
    <message>
        <source>Multi-zone rates</source>
        <translation>Çok zamanlı tarifeler</translation>
    </message>
    <message>
        <source>Annual rates</source>
        <translation>Yıllık tarifeler</translation>
    </message>
    <message>
        <source>Data analysis settings</source>
        <translation>Veri analizi ayarları</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfImportExclude</name>
    <message>
        <source>Exclude following devices:</source>
        <translation>Şu cihazları hariç tut:</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Cihaz adı</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfImportTimeSettings</name>
    <message>
        <source>Display data analysis time according to</source>
        <translation>Veri analizi zamanını şuna göre göster</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Yerel saat</translation>
    </message>
    <message>
        <source>UTC time</source>
        <translation>UTC saati</translation>
    </message>
    <message>
        <source>Note: Changing time setting will appear after loading analysis data.</source>
        <translation>Not: Zaman ayarı değişikliği analiz verileri yüklendikten sonra görünür.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfLanguage</name>
    <message>
        <source>Default language</source>
        <translation>Varsayılan dil</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ayarla</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Bölge</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Sistem varsayılanı</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMedia</name>
    <message>
        <source>Connection settings</source>
        <translation>Bağlantı ayarları</translation>
    </message>
    <message>
        <source>Active media</source>
        <translation>Etkin ortam</translation>
    </message>
    <message>
        <source>Serial port settings</source>
        <translation>Seri port ayarları</translation>
    </message>
    <message>
        <source>TCP/IP over GSM</source>
        <translation>GSM üzerinden TCP/IP</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaSerial</name>
    <message>
        <source>Ports to scan:</source>
        <translation>Taranacak portlar:</translation>
    </message>
    <message>
        <source>Update port list</source>
        <translation>Port listesini güncelle</translation>
    </message>
    <message>
        <source>Baudrates:</source>
        <translation>Baud hızları:</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>Durdurma bitleri:</translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation>Akış kontrolü:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Donanım</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Eşlik:</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Çift</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Tek</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Detection:</source>
        <translation>Algılama:</translation>
    </message>
    <message>
        <source>Do not check other
settings than the last saved</source>
        <translation>Son kaydedilenler dışındaki
ayarları denetleme</translation>
    </message>
    <message>
        <source>Abandon the saved settings</source>
        <translation>Kaydedilen ayarlardan vazgeç</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprs</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Defined TCP/IP addresses:</source>
        <translation>Tanımlı TCP/IP adresleri:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP adresi:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Object Name:</source>
        <translation>Nesne adı:</translation>
    </message>
    <message>
        <source>Scan Status:</source>
        <translation>Tarama durumu:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprsAdd</name>
    <message>
        <source>Add IP address to GPS modem</source>
        <translation>GPS modeme IP adresi ekle</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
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
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprsEdit</name>
    <message>
        <source>Edit IP address to GPS modem</source>
        <translation>GPS modemin IP adresini düzenle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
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
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprsRemove</name>
    <message>
        <source>Remove IP address to GPS modem</source>
        <translation>GPS modemin IP adresini kaldır</translation>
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
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfReport</name>
    <message>
        <source>Additional report data</source>
        <translation>Ek rapor verileri</translation>
    </message>
    <message>
        <source>CSV settings</source>
        <translation>CSV ayarları</translation>
    </message>
    <message>
        <source>Report settings</source>
        <translation>Rapor ayarları</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfUpdates</name>
    <message>
        <source>Check online updates</source>
        <translation>Çevrimiçi güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Check firmware updates while connecting</source>
        <translation>Bağlanırken ürün yazılımı güncellemesi ara</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15Cdg</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Kayıtlar</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Ekran görüntüleri</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdqAnalysis</name>
    <message>
        <source>Analysis</source>
        <translation>Analiz</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Kaydetmeden kapat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Analysis has been modified. Save changes?</source>
        <translation>Analiz değiştirildi. Değişiklikler kaydedilsin mi?</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdqSettings</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Kaydetmeden kapat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Settings have been modified. Save changes?</source>
        <translation>Ayarlar değiştirildi. Değişiklikler kaydedilsin mi?</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrForm</name>
    <message>
        <source>Report number:</source>
        <translation>Rapor numarası:</translation>
    </message>
    <message>
        <source>Headline of report:</source>
        <translation>Rapor başlığı:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Application number:</source>
        <translation>Başvuru numarası:</translation>
    </message>
    <message>
        <source>For Measurement Protocol No.:</source>
        <translation>Ölçüm Protokolü No. için:</translation>
    </message>
    <message>
        <source>Permissible errors:</source>
        <translation>İzin verilen hatalar:</translation>
    </message>
    <message>
        <source>Analyzer class</source>
        <translation>Analizör sınıfı</translation>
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
        <translation>Şirket logosu:</translation>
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
        <translation>3 fazlı</translation>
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
        <translation>Güç tüketimi: P &gt; 0</translation>
    </message>
    <message>
        <source>Power generation: P &lt; 0</source>
        <translation>Güç üretimi: P &lt; 0</translation>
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
        <translation>kW (1 f)</translation>
    </message>
    <message>
        <source>kW (3-p)</source>
        <translation>kW (3 f)</translation>
    </message>
    <message>
        <source>Inverter (cosφ = 1)</source>
        <translation>İnvertör (cosφ = 1)</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Güç</translation>
    </message>
    <message>
        <source>Insensitivity threshold</source>
        <translation>Duyarsızlık eşiği</translation>
    </message>
    <message>
        <source>Power insensitivity 
threshold P = 0</source>
        <translation>Güç duyarsızlık 
eşiği P = 0</translation>
    </message>
    <message>
        <source>Power and phase</source>
        <translation>Güç ve faz</translation>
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
        <translation>İnvertör gücü değeri eksik!</translation>
    </message>
    <message>
        <source>Conversion error!</source>
        <translation>Dönüştürme hatası!</translation>
    </message>
    <message>
        <source>Correct power inverter value must be between 0.01 and 100 kW.</source>
        <translation>Doğru invertör gücü değeri 0,01 ile 100 kW arasında olmalıdır.</translation>
    </message>
    <message>
        <source>Power insensitivity threshold value is missing!</source>
        <translation>Güç duyarsızlık eşiği değeri eksik!</translation>
    </message>
    <message>
        <source>Power insensitivity threshold value</source>
        <translation>Güç duyarsızlık eşiği değeri</translation>
    </message>
    <message>
        <source>is above allowed threshold value of 100%!</source>
        <translation>izin verilen 100% eşik değerinin üzerinde!</translation>
    </message>
    <message>
        <source>is bigger than power inverter value!</source>
        <translation>invertör gücü değerinden büyük!</translation>
    </message>
    <message>
        <source>must be bigger than 0.</source>
        <translation>0'dan büyük olmalıdır.</translation>
    </message>
    <message>
        <source>is under limit</source>
        <translation>sınırın altında</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrReportAdditionalData</name>
    <message>
        <source>Additional report data</source>
        <translation>Ek rapor verileri</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Ctrl+Enter</source>
        <translation>Ctrl+Enter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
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
        <translation>Virgül</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Boşluk</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Noktalı virgül</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Sekme</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Split file</source>
        <translation>Dosyayı böl</translation>
    </message>
    <message>
        <source>Rows per file:</source>
        <translation>Dosya başına satır:</translation>
    </message>
    <message>
        <source>Columns per file:</source>
        <translation>Dosya başına sütun:</translation>
    </message>
    <message>
        <source>Separator options</source>
        <translation>Ayırıcı seçenekleri</translation>
    </message>
    <message>
        <source>Text delimiter:</source>
        <translation>Metin sınırlayıcı:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrStandardChoice</name>
    <message>
        <source>for 25 harmonics</source>
        <translation>25 harmonik için</translation>
    </message>
    <message>
        <source>for 40 harmonics</source>
        <translation>40 harmonik için</translation>
    </message>
    <message>
        <source>Include U L-L</source>
        <translation>U L-L dahil</translation>
    </message>
    <message>
        <source>Exclude U L-L</source>
        <translation>U L-L hariç</translation>
    </message>
    <message>
        <source>Only 95% time for Un</source>
        <translation>Un için yalnızca 95% süre</translation>
    </message>
    <message>
        <source>95% and 100% time for Un</source>
        <translation>Un için 95% ve 100% süre</translation>
    </message>
    <message>
        <source>Show tan(φ)</source>
        <translation>tan(φ) göster</translation>
    </message>
    <message>
        <source>Hide tan(φ)</source>
        <translation>tan(φ) gizle</translation>
    </message>
    <message>
        <source>Include RVC</source>
        <translation>RVC dahil</translation>
    </message>
    <message>
        <source>Exclude RVC</source>
        <translation>RVC hariç</translation>
    </message>
    <message>
        <source>Show MIN/MAX</source>
        <translation>MIN/MAKS göster</translation>
    </message>
    <message>
        <source>Hide MIN/MAX</source>
        <translation>MIN/MAKS gizle</translation>
    </message>
    <message>
        <source>Show events</source>
        <translation>Olayları göster</translation>
    </message>
    <message>
        <source>Hide events</source>
        <translation>Olayları gizle</translation>
    </message>
    <message>
        <source>According to recorded standard (recommended)</source>
        <translation>Kaydedilen standarda göre (önerilen)</translation>
    </message>
    <message>
        <source>According to standard:</source>
        <translation>Standarda göre:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Flagged (interruptions)</source>
        <translation>İşaretli (kesintiler)</translation>
    </message>
    <message>
        <source>Flagged (swells, dips, interruptions)</source>
        <translation>İşaretli (yükselmeler, çukurlar, kesintiler)</translation>
    </message>
    <message>
        <source>Synchronous connection</source>
        <translation>Senkron bağlantı</translation>
    </message>
    <message>
        <source>No synchronous connection</source>
        <translation>Senkron bağlantı yok</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Device nominal current (DNC)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cihaz anma akımı (DNC)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Circuit breaker rating (CBR)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Devre kesici anma değeri (CBR)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Standard preview</source>
        <translation>Standart önizlemesi</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Report parameters</source>
        <translation>Rapor parametreleri</translation>
    </message>
    <message>
        <source>HVDC</source>
        <translation>HVDC</translation>
    </message>
    <message>
        <source>Isc value</source>
        <translation>Isc değeri</translation>
    </message>
    <message>
        <source>Exclude data</source>
        <translation>Verileri hariç tut</translation>
    </message>
    <message>
        <source>Generate report</source>
        <translation>Rapor oluştur</translation>
    </message>
    <message>
        <source>Mains type</source>
        <translation>Şebeke tipi</translation>
    </message>
    <message>
        <source>NEC220.87 Parameters</source>
        <translation>NEC220.87 parametreleri</translation>
    </message>
    <message>
        <source>TDD settings</source>
        <translation>TDD ayarları</translation>
    </message>
    <message>
        <source>Report according to standard</source>
        <translation>Standarda göre rapor</translation>
    </message>
    <message>
        <source>Auto (%1) A</source>
        <translation>Otomatik (%1) A</translation>
    </message>
    <message>
        <source>No standard is selected!</source>
        <translation>Hiçbir standart seçilmedi!</translation>
    </message>
    <message>
        <source>Please select any available option in power and phase section!</source>
        <translation>Lütfen güç ve faz bölümünde kullanılabilir bir seçenek seçin!</translation>
    </message>
    <message>
        <source>This report requires recorded data according to %1 recommendation!</source>
        <translation>Bu rapor, %1 önerisine göre kaydedilmiş veriler gerektiriyor!</translation>
    </message>
    <message>
        <source>“Micro-installations up to 50 kW”</source>
        <translation>“50 kW'a kadar mikro kurulumlar”</translation>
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
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Ortalama</translation>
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
        <translation>Ortalama (ve 3 s)</translation>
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
        <translation>[ay/yıl]</translation>
    </message>
    <message>
        <source>[year-month]</source>
        <translation>[yıl-ay]</translation>
    </message>
    <message>
        <source>[month/day]</source>
        <translation>[ay/gün]</translation>
    </message>
    <message>
        <source>[month-day]</source>
        <translation>[ay-gün]</translation>
    </message>
    <message>
        <source>[day hour]</source>
        <translation>[gün saat]</translation>
    </message>
    <message>
        <source>[hour:minute]</source>
        <translation>[saat:dakika]</translation>
    </message>
    <message>
        <source>[minute:second]</source>
        <translation>[dakika:saniye]</translation>
    </message>
    <message>
        <source>[second.mSecond]</source>
        <translation>[saniye.msaniye]</translation>
    </message>
    <message>
        <source>[second,mSecond]</source>
        <translation>[saniye,msaniye]</translation>
    </message>
    <message>
        <source>[mSecond.uSecond]</source>
        <translation>[msaniye.µsaniye]</translation>
    </message>
    <message>
        <source>[mSecond,uSecond]</source>
        <translation>[msaniye,µsaniye]</translation>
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
        <translation>Tek fazlı</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>1-phase with N</source>
        <translation>Tek fazlı, N ile</translation>
    </message>
    <message>
        <source>Split-phase</source>
        <translation>Bölünmüş faz</translation>
    </message>
    <message>
        <source>DC + M</source>
        <translation>DC + M</translation>
    </message>
    <message>
        <source>3-phase 4-wire</source>
        <translation>3 fazlı 4 telli</translation>
    </message>
    <message>
        <source>3-phase 4-wire Wye</source>
        <translation>3 fazlı 4 telli yıldız</translation>
    </message>
    <message>
        <source>3-phase 3-wire</source>
        <translation>3 fazlı 3 telli</translation>
    </message>
    <message>
        <source>3-phase 3-wire Delta</source>
        <translation>3 fazlı 3 telli üçgen</translation>
    </message>
    <message>
        <source>3-phase 3-wire Wye</source>
        <translation>3 fazlı 3 telli yıldız</translation>
    </message>
    <message>
        <source>2-elements</source>
        <translation>2 elemanlı</translation>
    </message>
    <message>
        <source>3-phase 3-wire Delta (Aron)</source>
        <translation>3 fazlı 3 telli üçgen (Aron)</translation>
    </message>
    <message>
        <source>3-phase 3-wire Aron</source>
        <translation>3 fazlı 3 telli Aron</translation>
    </message>
    <message>
        <source>3-phase 3-wire Wye (Aron)</source>
        <translation>3 fazlı 3 telli yıldız (Aron)</translation>
    </message>
    <message>
        <source>2½ element (no V L2)</source>
        <translation>2½ elemanlı (U L2 yok)</translation>
    </message>
    <message>
        <source>3-phase open delta</source>
        <translation>3 fazlı açık üçgen</translation>
    </message>
    <message>
        <source>Transducers: 3-phase 4-wire</source>
        <translation>Dönüştürücüler: 3 fazlı 4 telli</translation>
    </message>
    <message>
        <source>Transducers: 3-phase 3-wire</source>
        <translation>Dönüştürücüler: 3 fazlı 3 telli</translation>
    </message>
    <message>
        <source>Transducers: 3-phase (2 PT's, 2-elements)</source>
        <translation>Dönüştürücüler: 3 fazlı (2 GT, 2 elemanlı)</translation>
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
        <translation>Geçici olay grafikleri</translation>
    </message>
    <message>
        <source>Transients charts (sampling frequency %1)</source>
        <translation>Geçici olay grafikleri (örnekleme frekansı %1)</translation>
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
        <translation>ort.</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>anlık</translation>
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
        <translation>Geçici olay</translation>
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
        <translation>Aralık</translation>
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
        <translation>herhangi</translation>
    </message>
    <message>
        <source>Polyphase Dip</source>
        <translation>Çok fazlı çukur</translation>
    </message>
    <message>
        <source>Polyphase Swell</source>
        <translation>Çok fazlı yükselme</translation>
    </message>
    <message>
        <source>Polyphase Interruption</source>
        <translation>Çok fazlı kesinti</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Polyphase RVC</source>
        <translation>Çok fazlı RVC</translation>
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
        <translation>gün</translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation>ay</translation>
    </message>
    <message>
        <source>YEAR</source>
        <translation>yıl</translation>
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
        <translation>[g]</translation>
    </message>
    <message>
        <source>[w]</source>
        <translation>[hf]</translation>
    </message>
    <message>
        <source>[harmonic order]</source>
        <translation>[harmonik derecesi]</translation>
    </message>
    <message>
        <source>[interharmonic order]</source>
        <translation>[ara harmonik derecesi]</translation>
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
        <translation>Sınırlar U</translation>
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
        <translation>Zaman</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaAggregatedData</name>
    <message>
        <source>Flag &amp; time</source>
        <translation>İşaret ve zaman</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zaman</translation>
    </message>
    <message>
        <source>Oscillogram</source>
        <translation>Osilogram</translation>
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
        <translation>Tarih</translation>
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
        <translation>İşaretler</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zaman</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaEventData</name>
    <message>
        <source>Mark</source>
        <translation>İşaret</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>Polyph.</source>
        <translation>Çok faz.</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>İşaretler</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Extremum</source>
        <translation>Uç değer</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Ortalama</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Eşik</translation>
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
        <translation>Dalga şekli</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaHistoryProjectionEvents</name>
    <message>
        <source>Current I</source>
        <translation>Akım I</translation>
    </message>
    <message>
        <source>Crest factor U</source>
        <translation>Tepe faktörü U</translation>
    </message>
    <message>
        <source>Crest factor I</source>
        <translation>Tepe faktörü I</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Frekans f</translation>
    </message>
    <message>
        <source>Power P</source>
        <translation>Güç P</translation>
    </message>
    <message>
        <source>Power Q&lt;sub&gt;B&lt;/sub&gt;</source>
        <translation>Güç Q&lt;sub&gt;B&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Power S</source>
        <translation>Güç S</translation>
    </message>
    <message>
        <source>Power D</source>
        <translation>Güç D</translation>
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
        <translation>Enerji P</translation>
    </message>
    <message>
        <source>Energy Q</source>
        <translation>Enerji Q</translation>
    </message>
    <message>
        <source>Energy S</source>
        <translation>Enerji S</translation>
    </message>
    <message>
        <source>Harmonics U</source>
        <translation>Harmonikler U</translation>
    </message>
    <message>
        <source>Harmonics I</source>
        <translation>Harmonikler I</translation>
    </message>
    <message>
        <source>Voltage DC</source>
        <translation>DC gerilim</translation>
    </message>
    <message>
        <source>Current DC</source>
        <translation>DC akım</translation>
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
        <translation>K faktörü</translation>
    </message>
    <message>
        <source>Unbalance U</source>
        <translation>Dengesizlik U</translation>
    </message>
    <message>
        <source>Unbalance I</source>
        <translation>Dengesizlik I</translation>
    </message>
    <message>
        <source>Flicker Pst</source>
        <translation>Kırpışma Pst</translation>
    </message>
    <message>
        <source>Flicker Plt</source>
        <translation>Kırpışma Plt</translation>
    </message>
    <message>
        <source>Interharmonics U</source>
        <translation>Ara harmonikler U</translation>
    </message>
    <message>
        <source>Interharmonics I</source>
        <translation>Ara harmonikler I</translation>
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
        <translation>Kontrol sinyalleri UR1</translation>
    </message>
    <message>
        <source>Control signals UR2</source>
        <translation>Kontrol sinyalleri UR2</translation>
    </message>
    <message>
        <source>Transient</source>
        <translation>Geçici olay</translation>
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
        <translation>Güç Q&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Power S&lt;sub&gt;N&lt;/sub&gt;</source>
        <translation>Güç S&lt;sub&gt;N&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Swells</source>
        <translation>Yükselmeler</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Çukurlar</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Kesintiler</translation>
    </message>
    <message>
        <source>Energy </source>
        <translation>Enerji </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaHistoryProjectionGeneral</name>
    <message>
        <source>Measurements (Standard)</source>
        <translation>Ölçümler (Standart)</translation>
    </message>
    <message numerus="yes">
        <source>Measurements (Standard) %n</source>
        <translation>
            <numerusform>Ölçümler (Standart) %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Measurements (User)</source>
        <translation>Ölçümler (Kullanıcı)</translation>
    </message>
    <message numerus="yes">
        <source>Measurements (User) %n</source>
        <translation>
            <numerusform>Ölçümler (Kullanıcı) %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Olaylar</translation>
    </message>
    <message numerus="yes">
        <source>Events %n</source>
        <translation>
            <numerusform>Olaylar %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waveforms (Standard)</source>
        <translation>Dalga şekilleri (Standart)</translation>
    </message>
    <message numerus="yes">
        <source>Waveforms (Standard) %n</source>
        <translation>
            <numerusform>Dalga şekilleri (Standart) %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waveforms (User)</source>
        <translation>Dalga şekilleri (Kullanıcı)</translation>
    </message>
    <message numerus="yes">
        <source>Waveforms (User) %n</source>
        <translation>
            <numerusform>Dalga şekilleri (Kullanıcı) %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waveforms (Events)</source>
        <translation>Dalga şekilleri (Olaylar)</translation>
    </message>
    <message numerus="yes">
        <source>Waveforms (Events) %n</source>
        <translation>
            <numerusform>Dalga şekilleri (Olaylar) %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaHistoryProjectionMeasurements</name>
    <message>
        <source>Voltage</source>
        <translation>Gerilim</translation>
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
        <translation>Akım</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Crest factor</source>
        <translation>Tepe faktörü</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Güç</translation>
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
        <translation>Enerji</translation>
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
        <translation>Harmonikler</translation>
    </message>
    <message>
        <source>Harmonics phase angles</source>
        <translation>Harmonik faz açıları</translation>
    </message>
    <message>
        <source>Harmonics power</source>
        <translation>Harmonik güçleri</translation>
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
        <translation>Ara harmonikler</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K faktörü</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>Dengesizlik</translation>
    </message>
    <message>
        <source>Symmetrical component</source>
        <translation>Simetrili bileşen</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>Kırpışma</translation>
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
        <translation>Kontrol sinyalleri</translation>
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
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Oscillograms</source>
        <translation>Osilogramlar</translation>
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
        <translation>Konfigürasyon No. %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaLineMeasurementsModel</name>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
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
        <translation>Birim</translation>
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
        <translation>Birim</translation>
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
        <translation>Birim</translation>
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
        <translation>Toplam</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlPhasorAsymmetryTable</name>
    <message>
        <source>Unit</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>Dengesizlik</translation>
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
        <translation>Tip</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Birim</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmstDataRetrievalQTableModel</name>
    <message>
        <source>Recording</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmstDataRetrievalScreenQTableModel</name>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Screen name</source>
        <translation>Ekran adı</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CpaPlotMeasurement</name>
    <message>
        <source>Frequency</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Gerilim</translation>
    </message>
    <message>
        <source>Voltage DC</source>
        <translation>DC gerilim</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Akım</translation>
    </message>
    <message>
        <source>Current DC</source>
        <translation>DC akım</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>Gerilim tepe faktörü</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>Akım tepe faktörü</translation>
    </message>
    <message>
        <source>Voltage unbalance</source>
        <translation>Gerilim dengesizliği</translation>
    </message>
    <message>
        <source>Current unbalance</source>
        <translation>Akım dengesizliği</translation>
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
        <translation>Gerilim harmonikleri</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>Akım harmonikleri</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Güç faktörü</translation>
    </message>
    <message>
        <source>cos(φ)</source>
        <translation>cos(φ)</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>Aktif güç</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Reaktif güç</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>Görünür güç</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Bozulma gücü</translation>
    </message>
    <message>
        <source>Active energy consumed</source>
        <translation>Tüketilen aktif enerji</translation>
    </message>
    <message>
        <source>Active energy supplied</source>
        <translation>Verilen aktif enerji</translation>
    </message>
    <message>
        <source>Reactive energy consumed</source>
        <translation>Tüketilen reaktif enerji</translation>
    </message>
    <message>
        <source>Reactive energy supplied</source>
        <translation>Verilen reaktif enerji</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>Görünür enerji</translation>
    </message>
    <message>
        <source>Harmonics phase angles</source>
        <translation>Harmonik faz açıları</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Harmonik aktif gücü</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Harmonik reaktif gücü</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K faktörü</translation>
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
        <translation>Gerilim ara harmonikleri</translation>
    </message>
    <message>
        <source>Current interharmonics</source>
        <translation>Akım ara harmonikleri</translation>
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
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Waveforms</source>
        <translation>Dalga şekilleri</translation>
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
        <translation>Reaktif enerji L+</translation>
    </message>
    <message>
        <source>Reactive energy C-</source>
        <translation>Reaktif enerji C-</translation>
    </message>
    <message>
        <source>Reactive energy L-</source>
        <translation>Reaktif enerji L-</translation>
    </message>
    <message>
        <source>Reactive energy C+</source>
        <translation>Reaktif enerji C+</translation>
    </message>
    <message>
        <source>TDD</source>
        <translation>TDD</translation>
    </message>
    <message>
        <source>Positive active power</source>
        <translation>Pozitif aktif güç</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CpcTariffMultiZone</name>
    <message>
        <source>Caution! There has been conflict zones %1 period %2 to %3 the days of the week : %4</source>
        <translation>Dikkat! Şu dilimlerde çakışma var: %1, dönem %2 - %3, haftanın günleri: %4</translation>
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
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Ortalama</translation>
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
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Ortalama</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>Instantaneous</source>
        <translation>Anlık</translation>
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
        <translation>Renk seçin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgColorSelector</name>
    <message>
        <source>Select color</source>
        <translation>Renk seçin</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgConfigurationMenu</name>
    <message>
        <source>Standard</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Gerilim</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Akım</translation>
    </message>
    <message>
        <source>Power and energy</source>
        <translation>Güç ve enerji</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmonikler</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Ara harmonikler</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Genel ayarlar</translation>
    </message>
    <message>
        <source>Configuration No. 1</source>
        <translation>Konfigürasyon No. 1</translation>
    </message>
    <message>
        <source>Configuration No. 2</source>
        <translation>Konfigürasyon No. 2</translation>
    </message>
    <message>
        <source>Configuration No. 3</source>
        <translation>Konfigürasyon No. 3</translation>
    </message>
    <message>
        <source>Configuration No. 4</source>
        <translation>Konfigürasyon No. 4</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste (Configuration No. %1)</source>
        <translation>Yapıştır (Konfigürasyon No. %1)</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigürasyon</translation>
    </message>
    <message>
        <source>The settings of Configuration No. %1 could not be copied.</source>
        <translation>Konfigürasyon No. %1 ayarları kopyalanamadı.</translation>
    </message>
    <message>
        <source>The copied settings could not be pasted onto Configuration No. %1.</source>
        <translation>Kopyalanan ayarlar Konfigürasyon No. %1 üzerine yapıştırılamadı.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgConfigurationMenuAnalysis</name>
    <message>
        <source>Standard</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Gerilim</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Akım</translation>
    </message>
    <message>
        <source>Power and energy</source>
        <translation>Güç ve enerji</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmonikler</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Ara harmonikler</translation>
    </message>
    <message>
        <source>Analyzer</source>
        <translation>Analizör</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Kayıt ayarları</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigürasyon</translation>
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
        <translation>Zaman: %1%2
Gerilim: %3%4</translation>
    </message>
    <message>
        <source>Previous point</source>
        <translation>Önceki nokta</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Sonraki nokta</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Nokta ekle</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Noktayı kaldır</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>Bağlantı tipi</translation>
    </message>
    <message>
        <source>Manhattan</source>
        <translation>Manhattan</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Çizgi</translation>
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
        <translation>Sinyal: %1%2
Eşik: %3%4</translation>
    </message>
    <message>
        <source>Previous point</source>
        <translation>Önceki nokta</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Sonraki nokta</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgEventsPreviewPage</name>
    <message>
        <source>Grouped</source>
        <translation>Gruplanmış</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Ayrı</translation>
    </message>
    <message>
        <source>[DEVEL] All</source>
        <translation>[DEVEL] Tümü</translation>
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
        <translation>Değer/süre</translation>
    </message>
    <message>
        <source>ANSI/CBEMA</source>
        <translation>ANSI/CBEMA</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Dalga şekli</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>Kullanıcı raporu</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgHistoryRange</name>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 dakika</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 saat</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 gün</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 hafta</translation>
    </message>
    <message>
        <source>weeks: %1 </source>
        <translation>hafta: %1 </translation>
    </message>
    <message>
        <source>days: %1 </source>
        <translation>gün: %1 </translation>
    </message>
    <message>
        <source>time: %1 </source>
        <translation>zaman: %1 </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgMemoryAllocation</name>
    <message>
        <source>Configuration point memory allocation</source>
        <translation>Konfigürasyon noktası hafıza tahsisi</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Toplam:</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Kullanılabilir:</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>Boş:</translation>
    </message>
    <message>
        <source>Configuration
No.</source>
        <translation>Konfigürasyon
No.</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>Hafıza tahsisi</translation>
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
        <translation>İptal</translation>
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
        <translation>Boş</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgStatusBar</name>
    <message>
        <source>Status:</source>
        <translation>Durum:</translation>
    </message>
    <message>
        <source>Analyzer:</source>
        <translation>Analizör:</translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>S/N:</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>local</source>
        <translation>yerel</translation>
    </message>
    <message>
        <source>Time data: </source>
        <translation>Zaman verisi: </translation>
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
        <translation>%1 tarife dilimi</translation>
    </message>
    <message>
        <source>%1 billing zones</source>
        <translation>%1 tarife dilimi</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTimelineSelectorDate</name>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Resumption</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Hafıza</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batarya</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Kart</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTimelineSelectorMenu</name>
    <message>
        <source>Configuration No. %1</source>
        <translation>Konfigürasyon No. %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTwix</name>
    <message>
        <source>Receive settings</source>
        <translation>Ayarları al</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Send all
configurations</source>
        <translation>Tüm konfigürasyonları
gönder</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Send selected
configuration</source>
        <translation>Seçili konfigürasyonu
gönder</translation>
    </message>
    <message>
        <source>Analyzer</source>
        <translation>Analizör</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Yerel</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgVScale</name>
    <message>
        <source>Largest zoom</source>
        <translation>Maks. yakınlaştırma</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>Whole view</source>
        <translation>Tüm görünüm</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgeViewport</name>
    <message>
        <source>Marker: %1</source>
        <translation>İşaretçi: %1</translation>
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
        <translation>Serbest işaretçi</translation>
    </message>
    <message>
        <source>Comparison Mode</source>
        <translation>Karşılaştırma modu</translation>
    </message>
    <message>
        <source>Hide First Harmonic</source>
        <translation>Birinci harmoniği gizle</translation>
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
        <translation>Ayrı grafikler</translation>
    </message>
    <message>
        <source>Curve type</source>
        <translation>Eğri tipi</translation>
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
        <translation>Sola döndür</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Sağa döndür</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrGraphDetailsPrivate</name>
    <message>
        <source>Event data</source>
        <translation>Olay verileri</translation>
    </message>
    <message>
        <source>Graph data</source>
        <translation>Grafik verileri</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Time span / Event span</source>
        <translation>Zaman aralığı / Olay aralığı</translation>
    </message>
    <message>
        <source>Time span</source>
        <translation>Zaman aralığı</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Bitiş</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrMarkerContainer</name>
    <message>
        <source>Difference 1-2</source>
        <translation>Fark 1-2</translation>
    </message>
    <message>
        <source>Difference 2-3</source>
        <translation>Fark 2-3</translation>
    </message>
    <message>
        <source>Difference 1-3</source>
        <translation>Fark 1-3</translation>
    </message>
    <message>
        <source>Value %1: </source>
        <translation>Değer %1: </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrRangeModifier</name>
    <message>
        <source>Graph scale sets</source>
        <translation>Grafik ölçek setleri</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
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
        <translation>Ayarla</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrVerticalRangeChoice</name>
    <message>
        <source>Set scale</source>
        <translation>Ölçeği ayarla</translation>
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
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Alt+Return</source>
        <translation>Alt+Return</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Connect selected</source>
        <translation>Seçileni bağla</translation>
    </message>
    <message>
        <source>Connect selected </source>
        <translation>Seçileni bağla </translation>
    </message>
    <message>
        <source>Ctrl+Shift+Return</source>
        <translation>Ctrl+Shift+Return</translation>
    </message>
    <message>
        <source>Certificate of Calibration</source>
        <translation>Kalibrasyon Sertifikası</translation>
    </message>
    <message>
        <source>Validity period:</source>
        <translation>Geçerlilik süresi:</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 ay</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 ay</translation>
    </message>
    <message>
        <source>18 months</source>
        <translation>18 ay</translation>
    </message>
    <message>
        <source>24 months</source>
        <translation>24 ay</translation>
    </message>
    <message>
        <source>Remind before:</source>
        <translation>Önceden hatırlat:</translation>
    </message>
    <message>
        <source>week</source>
        <translation>bir hafta</translation>
    </message>
    <message>
        <source>two weeks</source>
        <translation>iki hafta</translation>
    </message>
    <message>
        <source>month</source>
        <translation>bir ay</translation>
    </message>
    <message>
        <source>Registered devices</source>
        <translation>Kayıtlı cihazlar</translation>
    </message>
    <message>
        <source>The analyzer database could not be saved: the change is lost when the program ends.</source>
        <translation>Analizör veritabanı kaydedilemedi: değişiklik program kapandığında kaybolacak.</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Araç çubuğu</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiAnalyzerSettings</name>
    <message>
        <source>Analyzer type</source>
        <translation>Analizör tipi</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>Hafıza tahsisi</translation>
    </message>
    <message>
        <source>GPS synchronization</source>
        <translation>GPS senkronizasyonu</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiAnalyzerSimple</name>
    <message>
        <source>Analyzer type</source>
        <translation>Analizör tipi</translation>
    </message>
    <message>
        <source>GPS synchronization</source>
        <translation>GPS senkronizasyonu</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiConfiguration</name>
    <message>
        <source>Main settings</source>
        <translation>Ana ayarlar</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Kayıt ayarları</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>Canlı mod</translation>
    </message>
    <message>
        <source>Color settings</source>
        <translation>Renk ayarları</translation>
    </message>
    <message>
        <source>Data analysis</source>
        <translation>Veri analizi</translation>
    </message>
    <message>
        <source>Report settings</source>
        <translation>Rapor ayarları</translation>
    </message>
    <message>
        <source>Media settings</source>
        <translation>Ortam ayarları</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Fabrika</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>AppConfigScreen</source>
        <translation>AppConfigScreen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Ctrl+Enter</source>
        <translation>Ctrl+Enter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Araç çubuğu</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiCurrentSettings</name>
    <message>
        <source>Basic</source>
        <translation>Temel</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiHarmonicsSettings</name>
    <message>
        <source>Voltage</source>
        <translation>Gerilim</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Akım</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Ek</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiInterharmonicsSettings</name>
    <message>
        <source>Voltage</source>
        <translation>Gerilim</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Akım</translation>
    </message>
    <message>
        <source>Control Signals</source>
        <translation>Kontrol sinyalleri</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiPointSettings</name>
    <message>
        <source>Basic</source>
        <translation>Temel</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Ek</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Kayıt</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiPowerSettings</name>
    <message>
        <source>Power</source>
        <translation>Güç</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Ek</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Enerji</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReport50160</name>
    <message>
        <source>Report according to standard</source>
        <translation>Standarda göre rapor</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReportEnergyCost</name>
    <message>
        <source>Report energy cost calculator</source>
        <translation>Enerji maliyeti hesaplayıcı raporu</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReportSummarize</name>
    <message>
        <source>Table Summary</source>
        <translation>Tablo Özeti</translation>
    </message>
    <message>
        <source>Number of parameters:</source>
        <translation>Parametre sayısı:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReportUser</name>
    <message>
        <source>Report</source>
        <translation>Rapor</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Panoya kopyala</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Included data </source>
        <translation>Dahil edilen veriler </translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Başlangıç:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bitiş:</translation>
    </message>
    <message>
        <source>Span:</source>
        <translation>Aralık:</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Araç çubuğu</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>Kullanıcı raporu</translation>
    </message>
    <message>
        <source>Number of samples:</source>
        <translation>Örnek sayısı:</translation>
    </message>
    <message>
        <source>Number of measurements:</source>
        <translation>Ölçüm sayısı:</translation>
    </message>
    <message>
        <source>Number of events:</source>
        <translation>Olay sayısı:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zaman:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiStandardSettings</name>
    <message>
        <source>Basic</source>
        <translation>Temel</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiStatus</name>
    <message>
        <source>Disconnected</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>Recording running</source>
        <translation>Kayıt devam ediyor</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Kayıt durduruldu</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>START</source>
        <translation>BAŞLAT</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>DURDUR</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ZAMAN</translation>
    </message>
    <message>
        <source> (%1 used)</source>
        <translation> (%1 kullanıldı)</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kontrol</translation>
    </message>
    <message>
        <source>Memory available for
Configuration No.</source>
        <translation>Kullanılabilir hafıza:
Konfigürasyon No.</translation>
    </message>
    <message>
        <source>Memory available for
Configuration No. %1</source>
        <translation>Kullanılabilir hafıza:
Konfigürasyon No. %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiVoltageSettings</name>
    <message>
        <source>Basic</source>
        <translation>Temel</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Ek</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwmAnalysisGeneralContextMenu</name>
    <message>
        <source>Column width auto-adjustment</source>
        <translation>Sütun genişliğini otomatik ayarla</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwmMeasurmentsPreviewContextMenu</name>
    <message>
        <source>Select all</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Panoya kopyala</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwpTableHarmonics</name>
    <message>
        <source>Harmonic values</source>
        <translation>Harmonik değerleri</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwpTableInterharmonics</name>
    <message>
        <source>Harmonic values</source>
        <translation>Harmonik değerleri</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwpTableMeasurements</name>
    <message>
        <source>Voltage</source>
        <translation>Gerilim</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Akım</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Güç</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Enerji</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Faktör</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>Dengesizlik</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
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
        <translation>Gerilim</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Akım</translation>
    </message>
    <message>
        <source>cos(φ)</source>
        <translation>cos(φ)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsAnalysis</name>
    <message>
        <source>Analysis</source>
        <translation>Analiz</translation>
    </message>
    <message>
        <source>Analysis %1[%2] %3 %4</source>
        <translation>Analiz %1[%2] %3 %4</translation>
    </message>
    <message>
        <source>Configuration No.</source>
        <translation>Konfigürasyon No.</translation>
    </message>
    <message>
        <source>These screenshots could not be saved in %1:</source>
        <translation>Şu ekran görüntüleri %1 klasörüne kaydedilemedi:</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Ekran görüntüleri</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsAnalyzerBase</name>
    <message>
        <source>Analyzer database</source>
        <translation>Analizör veritabanı</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsAnalyzerSettings</name>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>Analyzer settings</source>
        <translation>Analizör ayarları</translation>
    </message>
    <message>
        <source>Time and
Security</source>
        <translation>Zaman ve
Güvenlik</translation>
    </message>
    <message>
        <source>Probes
Phase</source>
        <translation>Prob
Fazları</translation>
    </message>
    <message>
        <source>Wireless
Communication</source>
        <translation>Kablosuz
İletişim</translation>
    </message>
    <message>
        <source>Serial
Communication</source>
        <translation>Seri
İletişim</translation>
    </message>
    <message>
        <source>Additional
Settings</source>
        <translation>Ek
Ayarlar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsConfig</name>
    <message>
        <source>Program settings</source>
        <translation>Program ayarları</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsLiveMode</name>
    <message>
        <source>Waveforms</source>
        <translation>Dalga şekilleri</translation>
    </message>
    <message>
        <source>Timeplots</source>
        <translation>Zaman grafikleri</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Ölçümler</translation>
    </message>
    <message>
        <source>Phasors</source>
        <translation>Fazörler</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmonikler</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Ara harmonikler</translation>
    </message>
    <message>
        <source>Configuration No.</source>
        <translation>Konfigürasyon No.</translation>
    </message>
    <message>
        <source>Configuration No. %1</source>
        <translation>Konfigürasyon No. %1</translation>
    </message>
    <message>
        <source>Live mode: %1</source>
        <translation>Canlı mod: %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsMain</name>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Vantrel-manual-GB.pdf</source>
        <translation>Vantrel-manual-GB.pdf</translation>
    </message>
    <message>
        <source>The manual was not found:</source>
        <translation>Kılavuz bulunamadı:</translation>
    </message>
    <message>
        <source>The manual could not be opened:</source>
        <translation>Kılavuz açılamadı:</translation>
    </message>
    <message>
        <source>Standard settings update</source>
        <translation>Standart ayarları güncellemesi</translation>
    </message>
    <message>
        <source>Updated default standard settings:</source>
        <translation>Güncellenen varsayılan standart ayarları:</translation>
    </message>
    <message>
        <source>Cannot access firmware directory</source>
        <translation>Ürün yazılımı klasörüne erişilemiyor</translation>
    </message>
    <message>
        <source>ONLINE_UPDATES</source>
        <translation>Çevrimiçi güncelleme</translation>
    </message>
    <message>
        <source>UPDATE_NOT_NEEDED</source>
        <translation>Programın en yeni sürümüne zaten sahipsiniz.</translation>
    </message>
    <message>
        <source>UPDATE_FAILED</source>
        <translation>Program güncellemesi başarısız oldu.</translation>
    </message>
    <message>
        <source>UPDATE_NOT_CONNECTED</source>
        <translation>Güncelleme sunucusuna ulaşılamadı. İnternet bağlantısını kontrol edin.</translation>
    </message>
    <message>
        <source>The advanced recording settings are not saved.</source>
        <translation>Gelişmiş kayıt ayarları kaydedilmedi.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsPlot</name>
    <message>
        <source>Plot</source>
        <translation>Grafik</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsRecordingSettings</name>
    <message>
        <source>Advanced recording settings [%1]%2</source>
        <translation>Gelişmiş kayıt ayarları [%1]%2</translation>
    </message>
    <message>
        <source>Advanced recording settings%1</source>
        <translation>Gelişmiş kayıt ayarları%1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsReport</name>
    <message>
        <source>Report</source>
        <translation>Rapor</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsStatus</name>
    <message>
        <source>Control</source>
        <translation>Kontrol</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvAnalysis</name>
    <message>
        <source>Save as</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>The analysis could not be saved as %1.</source>
        <translation>Analiz %1 olarak kaydedilemedi.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvAnalyzerGps</name>
    <message>
        <source>Time resynchronisation threshold</source>
        <translation>Zaman yeniden senkronizasyon eşiği</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Resynchronisation factor</source>
        <translation>Yeniden senkronizasyon faktörü</translation>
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
        <translation>Tahsis</translation>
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
        <translation>Konfigürasyon No.</translation>
    </message>
    <message>
        <source>Memory space utilization</source>
        <translation>Hafıza alanı kullanımı</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Delete data after reading</source>
        <translation>Okuduktan sonra verileri sil</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>Verileri oku</translation>
    </message>
    <message>
        <source>Note: 
Some functions in simulators are presented in considerable simplifications. 
The check boxes above are fully configurable only if you are connected to a real power quality analyzer. 
In simulator mode measurement points will be downloaded all together.</source>
        <translation>Not: 
Simülatörlerdeki bazı işlevler önemli ölçüde basitleştirilmiş olarak sunulur. 
Yukarıdaki onay kutuları yalnızca gerçek bir güç kalitesi analizörüne bağlıysanız tam olarak yapılandırılabilir. 
Simülatör modunda ölçüm noktaları hep birlikte indirilir.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvGeneralPreview</name>
    <message>
        <source>Write time:</source>
        <translation>Yazma zamanı:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Kaynak:</translation>
    </message>
    <message>
        <source>Waveform: </source>
        <translation>Dalga şekli: </translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Gerilim</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Akım</translation>
    </message>
    <message>
        <source>Begin:</source>
        <translation>Başlangıç:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Bitiş:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Periyot:</translation>
    </message>
    <message>
        <source>Threshold value:</source>
        <translation>Eşik değeri:</translation>
    </message>
    <message>
        <source>Extreme value:</source>
        <translation>Uç değer:</translation>
    </message>
    <message>
        <source>Average value:</source>
        <translation>Ortalama değer:</translation>
    </message>
    <message>
        <source>Event type: </source>
        <translation>Olay tipi: </translation>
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
        <translation>Katsayılar</translation>
    </message>
    <message>
        <source>Hide first harmonic</source>
        <translation>Birinci harmoniği gizle</translation>
    </message>
    <message>
        <source>Alt+Shift+1</source>
        <translation>Alt+Shift+1</translation>
    </message>
    <message>
        <source>Voltage limits</source>
        <translation>Gerilim sınırları</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Hold first harmonic</source>
        <translation>Birinci harmoniği tut</translation>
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
        <translation>Akım THD</translation>
    </message>
    <message>
        <source>Current harmonics amplitudes</source>
        <translation>Akım harmonik genlikleri</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits (relative to the fundamental)</source>
        <translation>Harmonik genlik sınırları (temel bileşene göre)</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits</source>
        <translation>Harmonik genlik sınırları</translation>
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
        <translation>Gerilim THD</translation>
    </message>
    <message>
        <source>Voltage harmonics amplitudes</source>
        <translation>Gerilim harmonik genlikleri</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits (relative to the fundamental)</source>
        <translation>Harmonik genlik sınırları (temel bileşene göre)</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits</source>
        <translation>Harmonik genlik sınırları</translation>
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
        <translation>Boş dosyalar algılandı.</translation>
    </message>
    <message>
        <source>Invalid data records detected (%1%2).</source>
        <translation>Geçersiz veri kayıtları algılandı (%1%2).</translation>
    </message>
    <message>
        <source>Press OK button to skip invalid data and proceed to data analysis.</source>
        <translation>Geçersiz verileri atlayıp veri analizine geçmek için Tamam düğmesine basın.</translation>
    </message>
    <message>
        <source>%1 aggregate records of %2 bytes do not match the lengths the recording's settings give (%3): their values were not imported.</source>
        <translation>%2 bayt uzunluğundaki %1 birleştirme kaydı, kaydın ayarlarının verdiği uzunluklarla (%3) eşleşmiyor: değerleri içe aktarılmadı.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvImportVtl10</name>
    <message>
        <source>Importing data from legacy file format</source>
        <translation>Eski dosya formatından veriler içe aktarılıyor</translation>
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
        <translation>Akım TID</translation>
    </message>
    <message>
        <source>Current interharmonics amplitudes</source>
        <translation>Akım ara harmonik genlikleri</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits (relative to the fundamental)</source>
        <translation>Ara harmonik genlik sınırları (temel bileşene göre)</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits</source>
        <translation>Ara harmonik genlik sınırları</translation>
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
        <translation>Gerilim TID</translation>
    </message>
    <message>
        <source>Voltage interharmonics amplitudes</source>
        <translation>Gerilim ara harmonik genlikleri</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits (relative to the fundamental)</source>
        <translation>Ara harmonik genlik sınırları (temel bileşene göre)</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits</source>
        <translation>Ara harmonik genlik sınırları</translation>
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
        <translation>Parametre konfigürasyonu</translation>
    </message>
    <message>
        <source>THD relative to</source>
        <translation>THD referansı</translation>
    </message>
    <message>
        <source>Fundamental</source>
        <translation>Temel bileşen</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Energy display</source>
        <translation>Enerji gösterimi</translation>
    </message>
    <message>
        <source>Total energy</source>
        <translation>Toplam enerji</translation>
    </message>
    <message>
        <source>Session energy</source>
        <translation>Oturum enerjisi</translation>
    </message>
    <message>
        <source>Energy cost calculator</source>
        <translation>Enerji maliyeti hesaplayıcı</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvMeasurementsPreview</name>
    <message>
        <source>Auto (%1) A</source>
        <translation>Otomatik (%1) A</translation>
    </message>
    <message>
        <source>Time plot</source>
        <translation>Zaman grafiği</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmonikler</translation>
    </message>
    <message>
        <source>Alt+H</source>
        <translation>Alt+H</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Ara harmonikler</translation>
    </message>
    <message>
        <source>Alt+I</source>
        <translation>Alt+I</translation>
    </message>
    <message>
        <source>Report according to standard</source>
        <translation>Standarda göre rapor</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>CSV report</source>
        <translation>CSV raporu</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>Kullanıcı raporu</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>Energy cost report</source>
        <translation>Enerji maliyeti raporu</translation>
    </message>
    <message>
        <source>Alt+Y</source>
        <translation>Alt+Y</translation>
    </message>
    <message>
        <source>Quick summary</source>
        <translation>Hızlı özet</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Dalga şekli</translation>
    </message>
    <message>
        <source>Graphical Summary</source>
        <translation>Grafik Özeti</translation>
    </message>
    <message>
        <source>Not enough data.</source>
        <translation>Yeterli veri yok.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvMeasurementsPreviewReport50160</name>
    <message>
        <source>Values of limits not specified in the regulation have been adopted from the regulation for medium voltages.</source>
        <translation>Yönetmelikte belirtilmeyen sınır değerleri orta gerilim yönetmeliğinden alınmıştır.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvMeasurementsPreviewReportUser</name>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Rapor %1 olarak kaydedilemedi.</translation>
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
        <translation>Kullanılamıyor</translation>
    </message>
    <message>
        <source>CANNOT_DETERMINE</source>
        <translation>Belirlenemiyor</translation>
    </message>
    <message>
        <source>CORRECT</source>
        <translation>Doğru</translation>
    </message>
    <message>
        <source>INCORRECT</source>
        <translation>Yanlış</translation>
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
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Probes setup</source>
        <translation>Prob kurulumu</translation>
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
        <translation>Akım dönüştürücüleri</translation>
    </message>
    <message>
        <source>Voltage transducers</source>
        <translation>Gerilim dönüştürücüleri</translation>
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
        <translation>Dalga şekilleri</translation>
    </message>
    <message>
        <source>RMS 1/2</source>
        <translation>RMS 1/2</translation>
    </message>
    <message>
        <source>Recording time:</source>
        <translation>Kayıt süresi:</translation>
    </message>
    <message>
        <source>Pretrigger time:</source>
        <translation>Tetikleme öncesi süre:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Log external temperature</source>
        <translation>Dış sıcaklığı kaydet</translation>
    </message>
    <message>
        <source>Control signals</source>
        <translation>Kontrol sinyalleri</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvR57DataRetrieval</name>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>Verileri oku</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvR57DataRetrievalScreen</name>
    <message>
        <source>Select all</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>Verileri oku</translation>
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
        <translation>Kayıt %1 olarak kaydedilemedi.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Farklı kaydet</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasAdditional</name>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Heater</source>
        <translation>Isıtıcı</translation>
    </message>
    <message>
        <source>Heater enabled</source>
        <translation>Isıtıcı etkin</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasClamps</name>
    <message>
        <source>Probes setup</source>
        <translation>Prob kurulumu</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Ters</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>(Auto)</source>
        <translation>(Otomatik)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>(from settings)</source>
        <translation>(ayarlardan)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasSerial</name>
    <message>
        <source>Parity:</source>
        <translation>Eşlik:</translation>
    </message>
    <message>
        <source>Baudrates:</source>
        <translation>Baud hızları:</translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation>Akış kontrolü:</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>Durdurma bitleri:</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Çift</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Tek</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Donanım</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değiştir</translation>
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
        <translation>GPS sinyali</translation>
    </message>
    <message>
        <source>NO SIGNAL</source>
        <translation>SİNYAL YOK</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Tarih ve saat</translation>
    </message>
    <message>
        <source>Date and time in analyzer:</source>
        <translation>Analizördeki tarih ve saat:</translation>
    </message>
    <message>
        <source>Time zone in analyzer:</source>
        <translation>Analizördeki saat dilimi:</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>DST</translation>
    </message>
    <message>
        <source>Date and time in PC:</source>
        <translation>PC'deki tarih ve saat:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ayarla</translation>
    </message>
    <message>
        <source>Security settings</source>
        <translation>Güvenlik ayarları</translation>
    </message>
    <message>
        <source>Keyboard lock</source>
        <translation>Tuş kilidi</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Anti-theft function</source>
        <translation>Hırsızlık önleme işlevi</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Uyku modu</translation>
    </message>
    <message>
        <source>Edit keyboard lock</source>
        <translation>Tuş kilidini düzenle</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Gir</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>Keyboard code mismatch</source>
        <translation>Tuş kodu uyuşmuyor</translation>
    </message>
    <message>
        <source>Invalid keyboard code</source>
        <translation>Geçersiz tuş kodu</translation>
    </message>
    <message>
        <source>YES (%1%2%3)</source>
        <translation>EVET (%1%2%3)</translation>
    </message>
    <message>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zaman</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasWireless</name>
    <message>
        <source>Wireless modules</source>
        <translation>Kablosuz modüller</translation>
    </message>
    <message>
        <source>SMS Alerts</source>
        <translation>SMS uyarıları</translation>
    </message>
    <message>
        <source>XR-9 Communication enabled</source>
        <translation>XR-9 iletişimi etkin</translation>
    </message>
    <message>
        <source>GSM Communication enabled</source>
        <translation>GSM iletişimi etkin</translation>
    </message>
    <message>
        <source>WiFi Communication enabled</source>
        <translation>WiFi iletişimi etkin</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwwHarmonics</name>
    <message>
        <source>Voltage, current</source>
        <translation>Gerilim, akım</translation>
    </message>
    <message>
        <source>Harmonics power</source>
        <translation>Harmonik güçleri</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametreler</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>THD and harmonics
values relative to</source>
        <translation>THD ve harmonik
değerlerinin referansı</translation>
    </message>
    <message>
        <source>Fundamental</source>
        <translation>Temel bileşen</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Harmonics values unit</source>
        <translation>Harmonik değerleri birimi</translation>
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
        <translation>Parametreler</translation>
    </message>
    <message>
        <source>TID and interharmonics
values relative to</source>
        <translation>TID ve ara harmonik
değerlerinin referansı</translation>
    </message>
    <message>
        <source>Fundamental</source>
        <translation>Temel bileşen</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Interharmonics values unit</source>
        <translation>Ara harmonik değerleri birimi</translation>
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
        <translation>Gerilimler</translation>
    </message>
    <message>
        <source>Voltages and currents</source>
        <translation>Gerilimler ve akımlar</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Güçler</translation>
    </message>
    <message>
        <source>Powers and harmonics</source>
        <translation>Güçler ve harmonikler</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15IegProgress</name>
    <message>
        <source>Loading</source>
        <translation>Yükleniyor</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Kaydediliyor</translation>
    </message>
    <message>
        <source>Generating</source>
        <translation>Oluşturuluyor</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>İşleniyor</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Biçimlendiriliyor</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Gönderiliyor</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Yazdırılıyor</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>İçe aktarılıyor</translation>
    </message>
    <message>
        <source>Listing recordings</source>
        <translation>Kayıtlar listeleniyor</translation>
    </message>
    <message>
        <source>TDD calculation</source>
        <translation>TDD hesaplama</translation>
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
        <translation>seri port</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>SD card</source>
        <translation>SD kart</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>tanımsız</translation>
    </message>
    <message>
        <source>error</source>
        <translation>hata</translation>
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
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Rapor %1 olarak kaydedilemedi.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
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
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Panoya kopyala</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Araç çubuğu</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15IwvHarmonicsInterharmonics</name>
    <message>
        <source>Log events</source>
        <translation>Olayları kaydet</translation>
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
        <translation>Birim</translation>
    </message>
    <message>
        <source>THD calculated from</source>
        <translation>THD hesaplama temeli</translation>
    </message>
    <message>
        <source>Current TDD</source>
        <translation>Akım TDD</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Ortalama</translation>
    </message>
    <message>
        <source>50 harmonics</source>
        <translation>50 harmonik</translation>
    </message>
    <message>
        <source>40 harmonics</source>
        <translation>40 harmonik</translation>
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
        <translation>Gerilim</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Akım</translation>
    </message>
    <message>
        <source>Set scale according to nominal</source>
        <translation>Ölçeği anma değerine göre ayarla</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>Set scale automatically</source>
        <translation>Ölçeği otomatik ayarla</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Set scale according to probes range</source>
        <translation>Ölçeği prob aralığına göre ayarla</translation>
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
        <translation>Telif hakkı © Vantrel</translation>
    </message>
    <message>
        <source>WEBSITE</source>
        <translation>WEB SİTESİ</translation>
    </message>
    <message>
        <source>EMAIL</source>
        <translation>E-POSTA</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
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
        <translation>Seçili olaylar</translation>
    </message>
</context>
<context>
    <name>Vtl15CdeEraseData</name>
    <message>
        <source>Remove data</source>
        <translation>Verileri sil</translation>
    </message>
    <message>
        <source>Format card</source>
        <translation>Kartı biçimlendir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Configuration No.</source>
        <translation>Konfigürasyon No.</translation>
    </message>
    <message>
        <source>Memory space utilization</source>
        <translation>Hafıza alanı kullanımı</translation>
    </message>
    <message>
        <source>Data size</source>
        <translation>Veri boyutu</translation>
    </message>
    <message>
        <source>Data removal</source>
        <translation>Veri silme</translation>
    </message>
    <message>
        <source>Card formatting</source>
        <translation>Kart biçimlendirme</translation>
    </message>
    <message>
        <source>Card formatting in progress. Please wait.</source>
        <translation>Kart biçimlendiriliyor. Lütfen bekleyin.</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysis</name>
    <message>
        <source>Graph colors</source>
        <translation>Grafik renkleri</translation>
    </message>
    <message>
        <source>General colors</source>
        <translation>Genel renkler</translation>
    </message>
    <message>
        <source>Measurements colors</source>
        <translation>Ölçüm renkleri</translation>
    </message>
    <message>
        <source>Events colors</source>
        <translation>Olay renkleri</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Çizgi kalınlığı</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Gerilim</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>Gerilim tepe faktörü</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Akım</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>Akım tepe faktörü</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>Aktif güç</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Reaktif güç</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>Görünür güç</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Bozulma gücü</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Güç faktörü</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Active energy</source>
        <translation>Aktif enerji</translation>
    </message>
    <message>
        <source>Reactive energy</source>
        <translation>Reaktif enerji</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>Görünür enerji</translation>
    </message>
    <message>
        <source>Voltage harmonics</source>
        <translation>Gerilim harmonikleri</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>Akım harmonikleri</translation>
    </message>
    <message>
        <source>Phase angles between voltage and current harmonics</source>
        <translation>Gerilim ve akım harmonikleri arasındaki faz açıları</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Harmonik aktif gücü</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Harmonik reaktif gücü</translation>
    </message>
    <message>
        <source>Voltage DC component</source>
        <translation>Gerilim DC bileşeni</translation>
    </message>
    <message>
        <source>Current DC component</source>
        <translation>Akım DC bileşeni</translation>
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
        <translation>K faktörü</translation>
    </message>
    <message>
        <source>Voltage unbalance and symetrical components</source>
        <translation>Gerilim dengesizliği ve simetrili bileşenler</translation>
    </message>
    <message>
        <source>Current unbalance and symetrucal components</source>
        <translation>Akım dengesizliği ve simetrili bileşenler</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>Kısa süreli kırpışma şiddeti Pst</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>Uzun süreli kırpışma şiddeti Plt</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Color settings</source>
        <translation>Renk ayarları</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisEvents</name>
    <message>
        <source>Swells</source>
        <translation>Yükselmeler</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Çukurlar</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Kesintiler</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>Gerilim tepe faktörü</translation>
    </message>
    <message>
        <source>Voltage unbalance</source>
        <translation>Gerilim dengesizliği</translation>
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
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Akım</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>Akım tepe faktörü</translation>
    </message>
    <message>
        <source>Current unbalance</source>
        <translation>Akım dengesizliği</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K faktörü</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Güç faktörü</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>Aktif güç</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Reaktif güç</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>Görünür güç</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Bozulma gücü</translation>
    </message>
    <message>
        <source>Active energy</source>
        <translation>Aktif enerji</translation>
    </message>
    <message>
        <source>Reactive energy</source>
        <translation>Reaktif enerji</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>Görünür enerji</translation>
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
        <translation>Gerilim harmonikleri</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>Akım harmonikleri</translation>
    </message>
    <message>
        <source>Rapid voltage changes</source>
        <translation>Hızlı gerilim değişimleri</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Renkler</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisGeneral</name>
    <message>
        <source>Measurements</source>
        <translation>Ölçümler</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Olaylar</translation>
    </message>
    <message>
        <source>Waveforms</source>
        <translation>Dalga şekilleri</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Renkler</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisMeasurements</name>
    <message>
        <source>Colors</source>
        <translation>Renkler</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Renk seçin</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisPlot</name>
    <message>
        <source>Voltage</source>
        <translation>Gerilim</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>Gerilim tepe faktörü</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Akım</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>Akım tepe faktörü</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>Aktif güç</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Reaktif güç</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>Görünür güç</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Bozulma gücü</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Güç faktörü</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Active energy</source>
        <translation>Aktif enerji</translation>
    </message>
    <message>
        <source>Reactive energy</source>
        <translation>Reaktif enerji</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>Görünür enerji</translation>
    </message>
    <message>
        <source>Voltage harmonics</source>
        <translation>Gerilim harmonikleri</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>Akım harmonikleri</translation>
    </message>
    <message>
        <source>Phase angles between voltage and current harmonics</source>
        <translation>Gerilim ve akım harmonikleri arasındaki faz açıları</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Harmonik aktif gücü</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Harmonik reaktif gücü</translation>
    </message>
    <message>
        <source>Voltage DC component</source>
        <translation>Gerilim DC bileşeni</translation>
    </message>
    <message>
        <source>Current DC component</source>
        <translation>Akım DC bileşeni</translation>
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
        <translation>K faktörü</translation>
    </message>
    <message>
        <source>Voltage unbalance and symetrical components</source>
        <translation>Gerilim dengesizliği ve simetrili bileşenler</translation>
    </message>
    <message>
        <source>Current unbalance and symetrical components</source>
        <translation>Akım dengesizliği ve simetrili bileşenler</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>Kısa süreli kırpışma şiddeti Pst</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>Uzun süreli kırpışma şiddeti Plt</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arka plan</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Izgara</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculator</name>
    <message>
        <source>Currency symbol</source>
        <translation>Para birimi simgesi</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kısa</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculatorAnnual</name>
    <message>
        <source>Annual rates</source>
        <translation>Yıllık tarifeler</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculatorMultiZone</name>
    <message>
        <source>Settings Conflicts</source>
        <translation>Ayar Çakışmaları</translation>
    </message>
    <message>
        <source>Multi-zone rate</source>
        <translation>Çok zamanlı tarife</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculatorSingleZone</name>
    <message>
        <source>Single-zone rate</source>
        <translation>Tek zamanlı tarife</translation>
    </message>
    <message>
        <source>Tariff name</source>
        <translation>Tarife adı</translation>
    </message>
    <message>
        <source>Billing zones</source>
        <translation>Tarife dilimleri</translation>
    </message>
    <message>
        <source>Mon-Sun 01.01-31.12</source>
        <translation>Pzt-Paz 01.01-31.12</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfHarmonics</name>
    <message>
        <source>Voltage</source>
        <translation>Gerilim</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Akım</translation>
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
        <translation>K faktörü</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Harmonik aktif gücü</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Harmonik reaktif gücü</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arka plan</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Izgara</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>Görünürlük</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Renkler</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Etkinlik</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfInterharmonics</name>
    <message>
        <source>Voltage</source>
        <translation>Gerilim</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Akım</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arka plan</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Izgara</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>Görünürlük</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Renkler</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Etkinlik</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfLiveMode</name>
    <message>
        <source>Waveforms</source>
        <translation>Dalga şekilleri</translation>
    </message>
    <message>
        <source>Time plots</source>
        <translation>Zaman grafikleri</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Ölçümler</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Fazör</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmonikler</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Ara harmonikler</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>Canlı mod</translation>
    </message>
    <message>
        <source>Live mode settings</source>
        <translation>Canlı mod ayarları</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfMeasurements</name>
    <message>
        <source>Visible</source>
        <translation>Görünür</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arka plan</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Gerilim</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Akım</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Güç</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Enerji</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Faktörler</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>Dengesizlik</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Ölçümler</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Görünürlük</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Renkler</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfNormDefault</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Default standard selection</source>
        <translation>Varsayılan standart seçimi</translation>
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
        <translation>Gerilim</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Akım</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arka plan</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Izgara</translation>
    </message>
    <message>
        <source>Phasors</source>
        <translation>Fazörler</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Görünürlük</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Renkler</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfSettings</name>
    <message>
        <source>Recording default settings</source>
        <translation>Kayıt varsayılan ayarları</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfSettingsAnalyzer</name>
    <message>
        <source>Analyzer type</source>
        <translation>Analizör tipi</translation>
    </message>
    <message>
        <source>From file</source>
        <translation>Dosyadan</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>Dosya yolu</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfTimeplot</name>
    <message>
        <source>Timeplot</source>
        <translation>Zaman grafiği</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Gerilim</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Akım</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arka plan</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Izgara</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Görünürlük</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Renkler</translation>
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
        <translation>Dalga şekilleri</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Görünürlük</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Renkler</translation>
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
        <translation>Gerilim</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Akım</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arka plan</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Izgara</translation>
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
        <translation>&gt; 100 yıl</translation>
    </message>
    <message>
        <source>%1y </source>
        <translation>%1y </translation>
    </message>
    <message>
        <source>%1M </source>
        <translation>%1ay </translation>
    </message>
</context>
<context>
    <name>Vtl15CetfTariffFormater</name>
    <message>
        <source>Monday</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Cumartesi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Pazar</translation>
    </message>
    <message>
        <source>Morning peak tariff</source>
        <translation>Sabah puant tarifesi</translation>
    </message>
    <message>
        <source>Evening peak tariff</source>
        <translation>Akşam puant tarifesi</translation>
    </message>
    <message>
        <source>Off-peak/night tariff</source>
        <translation>Puant dışı/gece tarifesi</translation>
    </message>
    <message>
        <source>Hour rate</source>
        <translation>Saatlik ücret</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Ocak</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Şubat</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mart</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Nisan</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayıs</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Haziran</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Temmuz</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Ağustos</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Eylül</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Ekim</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Kasım</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Aralık</translation>
    </message>
</context>
<context>
    <name>Vtl15CetfTariffsCurrencyFormater</name>
    <message>
        <source>thous.</source>
        <translation>bin</translation>
    </message>
    <message>
        <source>mln</source>
        <translation>mn</translation>
    </message>
    <message>
        <source>bl</source>
        <translation>mr</translation>
    </message>
    <message>
        <source>Cost %1</source>
        <translation>Maliyet %1</translation>
    </message>
</context>
<context>
    <name>Vtl15CmgrVerticalCommonRange</name>
    <message>
        <source>All %1</source>
        <translation>Tümü %1</translation>
    </message>
</context>
<context>
    <name>Vtl15CmxnDefaultModel</name>
    <message>
        <source>Set
as default</source>
        <translation>Varsayılan
yap</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Bölge</translation>
    </message>
    <message>
        <source>Restore
default
values</source>
        <translation>Varsayılan
değerleri
geri yükle</translation>
    </message>
    <message>
        <source>Name of standard</source>
        <translation>Standardın adı</translation>
    </message>
    <message>
        <source>RESTORE</source>
        <translation>Geri yükle</translation>
    </message>
</context>
<context>
    <name>Vtl15CplStatusData</name>
    <message>
        <source>Unknown state</source>
        <translation>Bilinmeyen durum</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Kayıt durduruldu</translation>
    </message>
    <message>
        <source>Logging in progress</source>
        <translation>Kayıt yapılıyor</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçimlendirme</translation>
    </message>
    <message>
        <source>No memory card</source>
        <translation>Hafıza kartı yok</translation>
    </message>
    <message>
        <source>Memory card failure</source>
        <translation>Hafıza kartı arızası</translation>
    </message>
    <message>
        <source>Waiting for PIN</source>
        <translation>PIN bekleniyor</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Güncelleme yapılıyor</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Kullanılamıyor</translation>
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
        <translation>Olay bilgisi</translation>
    </message>
    <message>
        <source>Set as marker in events</source>
        <translation>Olaylarda işaretçi olarak ayarla</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgArrow</name>
    <message>
        <source>Select event or waveform</source>
        <translation>Olay veya dalga şekli seçin</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgBook</name>
    <message>
        <source>No data to view</source>
        <translation>Görüntülenecek veri yok</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgControlSignals</name>
    <message>
        <source>Control signals</source>
        <translation>Kontrol sinyalleri</translation>
    </message>
    <message>
        <source>Recording time:</source>
        <translation>Kayıt süresi:</translation>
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
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Olayları kaydet</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Eşik</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgCurveEditorBar</name>
    <message>
        <source>Time</source>
        <translation>Zaman</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Gerilim</translation>
    </message>
    <message>
        <source>Reset plot</source>
        <translation>Grafiği sıfırla</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDataRetrievalScreenTableModel</name>
    <message>
        <source>Selected events</source>
        <translation>Seçili olaylar</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDataRetrievalTableModel</name>
    <message>
        <source>Selected events</source>
        <translation>Seçili olaylar</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDateTimeInterval</name>
    <message>
        <source>Period</source>
        <translation>Periyot</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>Estimated memory usage</source>
        <translation>Tahmini hafıza kullanımı</translation>
    </message>
    <message>
        <source>Total time span</source>
        <translation>Toplam zaman aralığı</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDayAndMonthFromTo</name>
    <message>
        <source>From</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bitiş</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgEventsPreviewPage</name>
    <message>
        <source>Show polyphase events</source>
        <translation>Çok fazlı olayları göster</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgEventsPreviewToolbox</name>
    <message>
        <source>Reports and plots</source>
        <translation>Raporlar ve grafikler</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raporlar</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafikler</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>Yeni pencerede aç</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgHistorySelector</name>
    <message>
        <source>Analysis results</source>
        <translation>Analiz sonuçları</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Alt+G</source>
        <translation>Alt+G</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Ölçümler</translation>
    </message>
    <message>
        <source>Alt+M</source>
        <translation>Alt+M</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Olaylar</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigürasyon</translation>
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
        <translation>Pzt-Paz</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTariffCalculatorTable</name>
    <message>
        <source>Tariff calculator</source>
        <translation>Tarife hesaplayıcı</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>Consumption in session</source>
        <translation>Oturumdaki tüketim</translation>
    </message>
    <message>
        <source>Cost in session</source>
        <translation>Oturumdaki maliyet</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTariffEditWithName</name>
    <message>
        <source>Tariff name</source>
        <translation>Tarife adı</translation>
    </message>
    <message>
        <source>Number of billing zones</source>
        <translation>Tarife dilimi sayısı</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTimeFromTo</name>
    <message>
        <source>Morning peak</source>
        <translation>Sabah puantı</translation>
    </message>
    <message>
        <source>Evening peak</source>
        <translation>Akşam puantı</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bitiş</translation>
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
        <translation>Konfigürasyon No. 1</translation>
    </message>
    <message>
        <source>Configuration No. 2</source>
        <translation>Konfigürasyon No. 2</translation>
    </message>
    <message>
        <source>Configuration No. 3</source>
        <translation>Konfigürasyon No. 3</translation>
    </message>
    <message>
        <source>Configuration No. 4</source>
        <translation>Konfigürasyon No. 4</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigürasyon</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTransientsCharts</name>
    <message>
        <source>Recording time:</source>
        <translation>Kayıt süresi:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Pretrigger time:</source>
        <translation>Tetikleme öncesi süre:</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTransientsVoltage</name>
    <message>
        <source>Transients</source>
        <translation>Geçici olaylar</translation>
    </message>
    <message>
        <source>Log events (transients)</source>
        <translation>Olayları kaydet (geçici olaylar)</translation>
    </message>
    <message>
        <source>Sampling frequency</source>
        <translation>Örnekleme frekansı</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Threshold (V&lt;sub&gt;p-p&lt;/sub&gt;)</source>
        <translation>Eşik (V&lt;sub&gt;p-p&lt;/sub&gt;)</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Log waveforms and transient charts</source>
        <translation>Dalga şekillerini ve geçici olay grafiklerini kaydet</translation>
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
        <translation>Faz seçimi</translation>
    </message>
</context>
<context>
    <name>Vtl15CwiPlot</name>
    <message>
        <source>Set mark</source>
        <translation>İşaret koy</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Panoya kopyala</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Export to csv</source>
        <translation>CSV'ye aktar</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>The plotted lines have different numbers of samples: nothing was exported.</source>
        <translation>Çizilen eğrilerin örnek sayıları farklı: hiçbir şey dışa aktarılmadı.</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>CSV dosyası yazılamadı.</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Araç çubuğu</translation>
    </message>
</context>
<context>
    <name>Vtl15CwiStatus</name>
    <message>
        <source>Control</source>
        <translation>Kontrol</translation>
    </message>
    <message>
        <source>Analyzer info</source>
        <translation>Analizör bilgisi</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>Analizör tipi</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>Location
coordinates</source>
        <translation>Konum
koordinatları</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Charging state</source>
        <translation>Şarj durumu</translation>
    </message>
    <message>
        <source>Power source</source>
        <translation>Güç kaynağı</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Yazılım sürümü</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Donanım sürümü</translation>
    </message>
    <message>
        <source>Recording info</source>
        <translation>Kayıt bilgisi</translation>
    </message>
    <message>
        <source>Analyzer status</source>
        <translation>Analizör durumu</translation>
    </message>
    <message>
        <source>Configuration 
number</source>
        <translation>Konfigürasyon 
numarası</translation>
    </message>
    <message>
        <source>Memory available for
Configuration No.</source>
        <translation>Kullanılabilir hafıza:
Konfigürasyon No.</translation>
    </message>
    <message>
        <source>Estimated
recording time</source>
        <translation>Tahmini
kayıt süresi</translation>
    </message>
    <message>
        <source>Detected events</source>
        <translation>Algılanan olaylar</translation>
    </message>
    <message>
        <source>START</source>
        <translation>BAŞLAT</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>DURDUR</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>SÜRE</translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation>Mevcut Konfigürasyon</translation>
    </message>
    <message>
        <source>Recording control</source>
        <translation>Kayıt kontrolü</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>Vtl15CwsMain</name>
    <message>
        <source>French</source>
        <translation>Fransızca</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>İspanyolca</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portekizce</translation>
    </message>
    <message>
        <source>Portuguese / Brazil</source>
        <translation>Portekizce / Brezilya</translation>
    </message>
    <message>
        <source>Startup window</source>
        <translation>Başlangıç penceresi</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Ekran görüntüsü</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>Canlı mod</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiz</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Kayıt ayarları</translation>
    </message>
    <message>
        <source>Analyzer settings</source>
        <translation>Analizör ayarları</translation>
    </message>
    <message>
        <source>Data removal</source>
        <translation>Veri silme</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kontrol</translation>
    </message>
    <message>
        <source>Program settings</source>
        <translation>Program ayarları</translation>
    </message>
    <message>
        <source>Analyzer database</source>
        <translation>Analizör veritabanı</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>On-line update</source>
        <translation>Çevrimiçi güncelleme</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Tümünü Kapat</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Döşe</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Basamakla</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Analyzer</source>
        <translation>Analizör</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Pencere</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Araç çubuğu</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvAnalysis</name>
    <message>
        <source>The file could not be created there.</source>
        <translation>Dosya orada oluşturulamadı.</translation>
    </message>
    <message>
        <source>The analysis archive could not be read.</source>
        <translation>Analiz arşivi okunamadı.</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>Dosya tamamen yazılamadı.</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvAnalyzerType</name>
    <message>
        <source>Analyzer type</source>
        <translation>Analizör tipi</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvControlSignalsBoxes</name>
    <message>
        <source>Control Signal UR1</source>
        <translation>Kontrol sinyali UR1</translation>
    </message>
    <message>
        <source>Control Signal UR2</source>
        <translation>Kontrol sinyali UR2</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvCurrent</name>
    <message>
        <source>Phase current</source>
        <translation>Faz akımı</translation>
    </message>
    <message>
        <source>Crest factor</source>
        <translation>Tepe faktörü</translation>
    </message>
    <message>
        <source>Unbalance and symmetrical components </source>
        <translation>Dengesizlik ve simetrili bileşenler </translation>
    </message>
    <message>
        <source>Phase current DC</source>
        <translation>Faz akımı DC</translation>
    </message>
    <message>
        <source>Log waveforms after each averaging period</source>
        <translation>Her ortalama alma süresinden sonra dalga şekillerini kaydet</translation>
    </message>
    <message>
        <source>Min/Max calculation period:</source>
        <translation>Min./Maks. hesaplama süresi:</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Olayları kaydet</translation>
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
        <translation>Dalga şekillerini ve RMS 1/2 kaydet</translation>
    </message>
    <message>
        <source>Log waveforms</source>
        <translation>Dalga şekillerini kaydet</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvEventsPreview</name>
    <message>
        <source>Show data</source>
        <translation>Verileri göster</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Nokta</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>İşaretçi</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvHarmonicsAdditional</name>
    <message>
        <source>K-factor</source>
        <translation>K faktörü</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Olayları kaydet</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Phase angles between voltage and current harmonics</source>
        <translation>Gerilim ve akım harmonikleri arasındaki faz açıları</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Harmonik aktif gücü</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Harmonik reaktif gücü</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvImportDatabaseData</name>
    <message>
        <source>Importing data</source>
        <translation>Veriler içe aktarılıyor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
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
        <translation>Raporlar ve grafikler</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raporlar</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Grafikler</translation>
    </message>
    <message>
        <source>Open in a new window</source>
        <translation>Yeni bir pencerede aç</translation>
    </message>
    <message>
        <source>Show data</source>
        <translation>Verileri göster</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Tümünü Genişlet</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Tümünü Daralt</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Show values</source>
        <translation>Değerleri göster</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Ort.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Inst</source>
        <translation>Anlık</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Show harmonics</source>
        <translation>Harmonikleri göster</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Mutlak</translation>
    </message>
    <message>
        <source>Relative to h01</source>
        <translation>h01'e göre</translation>
    </message>
    <message>
        <source>Relative to RMS</source>
        <translation>RMS'e göre</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Önek</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Güç</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Enerji</translation>
    </message>
    <message>
        <source>IL for TDD %1</source>
        <translation>TDD için IL %1</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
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
        <translation>Gerilim dönüştürücüleri</translation>
    </message>
    <message>
        <source>Current transducers</source>
        <translation>Akım dönüştürücüleri</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Configuration name</source>
        <translation>Konfigürasyon adı</translation>
    </message>
    <message>
        <source>Events detection hysteresis</source>
        <translation>Olay algılama histerezisi</translation>
    </message>
    <message>
        <source>Mains system</source>
        <translation>Şebeke sistemi</translation>
    </message>
    <message>
        <source>Mains nominal values</source>
        <translation>Şebeke anma değerleri</translation>
    </message>
    <message>
        <source>Voltage Un</source>
        <translation>Gerilim Un</translation>
    </message>
    <message>
        <source>Frequency fn</source>
        <translation>Frekans fn</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Triggering and averaging</source>
        <translation>Tetikleme ve ortalama alma</translation>
    </message>
    <message>
        <source>Averaging period:</source>
        <translation>Ortalama alma süresi:</translation>
    </message>
    <message>
        <source>Triggering:</source>
        <translation>Tetikleme:</translation>
    </message>
    <message>
        <source>Scheduled logging</source>
        <translation>Zamanlanmış kayıt</translation>
    </message>
    <message>
        <source>Additional measurements</source>
        <translation>Ek ölçümler</translation>
    </message>
    <message>
        <source>N-conductor current</source>
        <translation>N iletkeni akımı</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Ölçülen</translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation>Hesaplanan</translation>
    </message>
    <message>
        <source>N-PE voltage</source>
        <translation>N-PE gerilimi</translation>
    </message>
    <message>
        <source>Probes type</source>
        <translation>Prob tipi</translation>
    </message>
    <message>
        <source>max = </source>
        <translation>maks. = </translation>
    </message>
    <message>
        <source>Current limit</source>
        <translation>Akım sınırı</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvPowerCoefficients</name>
    <message>
        <source>Power factor</source>
        <translation>Güç faktörü</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Olayları kaydet</translation>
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
        <translation>tan(φ) (4 bölgeli)</translation>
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
        <translation>Aktif enerji Ep</translation>
    </message>
    <message>
        <source>Reactive energy Eq (4-quadrant)</source>
        <translation>Reaktif enerji Eq (4 bölgeli)</translation>
    </message>
    <message>
        <source>Apparent energy Es</source>
        <translation>Görünür enerji Es</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Olayları kaydet</translation>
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
        <translation>Reaktif enerji Eq</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvPowerPower</name>
    <message>
        <source>Reactive power calculation method</source>
        <translation>Reaktif güç hesaplama yöntemi</translation>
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
        <translation>Aktif güç P</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Reaktif güç</translation>
    </message>
    <message>
        <source>Apparent power S</source>
        <translation>Görünür güç S</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Bozulma gücü</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Olayları kaydet</translation>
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
        <translation>Birim</translation>
    </message>
    <message>
        <source>Reactive power Q_B</source>
        <translation>Reaktif güç Q_B</translation>
    </message>
    <message>
        <source>Distortion power D</source>
        <translation>Bozulma gücü D</translation>
    </message>
    <message>
        <source>Reactive power Q_1</source>
        <translation>Reaktif güç Q_1</translation>
    </message>
    <message>
        <source>Distortion power S_N</source>
        <translation>Bozulma gücü S_N</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvSettingsPreview</name>
    <message>
        <source>Settings []</source>
        <translation>Ayarlar []</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardAdditional</name>
    <message>
        <source>Control Signals</source>
        <translation>Kontrol sinyalleri</translation>
    </message>
    <message>
        <source>Time interval</source>
        <translation>Zaman aralığı</translation>
    </message>
    <message>
        <source>% of measurements</source>
        <translation>Ölçüm yüzdesi</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Sinyal</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Eşik</translation>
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
        <translation>tan(φ) katsayısı</translation>
    </message>
    <message>
        <source>Coefficient tan(φ) less than</source>
        <translation>tan(φ) katsayısı şundan küçük</translation>
    </message>
    <message>
        <source>*Note, threshold set on 0.00 value means no evaluation.</source>
        <translation>*Not: 0,00 değerine ayarlanan eşik, değerlendirme yapılmayacağı anlamına gelir.</translation>
    </message>
    <message>
        <source>15-minutes tan(φ) (4-quadrant)</source>
        <translation>15 dakikalık tan(φ) (4 bölgeli)</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)L+ (1st quarter) less than</source>
        <translation>15 dakikalık tan(φ)L+ (1. bölge) şundan küçük</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)C- (2nd quarter) greater than</source>
        <translation>15 dakikalık tan(φ)C- (2. bölge) şundan büyük</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)L- (3rd quarter) less than</source>
        <translation>15 dakikalık tan(φ)L- (3. bölge) şundan küçük</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)C+ (4th quarter) greater than</source>
        <translation>15 dakikalık tan(φ)C+ (4. bölge) şundan büyük</translation>
    </message>
    <message>
        <source>15-minutes coefficients</source>
        <translation>15 dakikalık katsayılar</translation>
    </message>
    <message>
        <source>15-minutes powers recording</source>
        <translation>15 dakikalık güç kaydı</translation>
    </message>
    <message>
        <source>15-minutes tan(φ) recording</source>
        <translation>15 dakikalık tan(φ) kaydı</translation>
    </message>
    <message>
        <source>Power Factor</source>
        <translation>Güç Faktörü</translation>
    </message>
    <message>
        <source>10-minutes PF ≥</source>
        <translation>10 dakikalık PF ≥</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardBase</name>
    <message>
        <source>Time interval</source>
        <translation>Zaman aralığı</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Eşik</translation>
    </message>
    <message>
        <source>% of measurements</source>
        <translation>Ölçüm yüzdesi</translation>
    </message>
    <message>
        <source>100% of measurements</source>
        <translation>Tüm ölçümler (100%)</translation>
    </message>
    <message>
        <source>% of measurements (T1)</source>
        <translation>Ölçüm yüzdesi (T1)</translation>
    </message>
    <message>
        <source>100% of measurements (T2)</source>
        <translation>Tüm ölçümler (100%, T2)</translation>
    </message>
    <message>
        <source>Name of standard</source>
        <translation>Standardın adı</translation>
    </message>
    <message>
        <source>Averaging period</source>
        <translation>Ortalama alma süresi</translation>
    </message>
    <message>
        <source>Basic:</source>
        <translation>Temel:</translation>
    </message>
    <message>
        <source>Additional:</source>
        <translation>Ek:</translation>
    </message>
    <message>
        <source>Mains frequency</source>
        <translation>Şebeke frekansı</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerans</translation>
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
        <translation>Şebeke frekansı (senkron bağlantı yok)</translation>
    </message>
    <message>
        <source>Slow voltage changes</source>
        <translation>Yavaş gerilim değişimleri</translation>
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
        <translation>Tolerans U&lt;sub&gt;1%&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Tolerance U&lt;sub&gt;99%&lt;/sub&gt;</source>
        <translation>Tolerans U&lt;sub&gt;99%&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>Kısa süreli kırpışma şiddeti Pst</translation>
    </message>
    <message>
        <source>[---]</source>
        <translation>[---]</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>Uzun süreli kırpışma şiddeti Plt</translation>
    </message>
    <message>
        <source>Voltage unbalance U2/U1</source>
        <translation>Gerilim dengesizliği U2/U1</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>Voltage unbalance U0/U1</source>
        <translation>Gerilim dengesizliği U0/U1</translation>
    </message>
    <message>
        <source>Voltage unbalance</source>
        <translation>Gerilim dengesizliği</translation>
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
        <translation>Kırpışma şiddeti</translation>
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
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Under extreme</source>
        <translation>Aşırı düşük</translation>
    </message>
    <message>
        <source>f &lt;</source>
        <translation>f &lt;</translation>
    </message>
    <message>
        <source>Under</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>≤ f &lt;</source>
        <translation>≤ f &lt;</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Over extreme</source>
        <translation>Aşırı yüksek</translation>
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
        <translation>Standart</translation>
    </message>
    <message>
        <source>Enable logging according to:</source>
        <translation>Kaydı şuna göre etkinleştir:</translation>
    </message>
    <message>
        <source>Averaging period</source>
        <translation>Ortalama alma süresi</translation>
    </message>
    <message>
        <source>Basic:</source>
        <translation>Temel:</translation>
    </message>
    <message>
        <source>Additional:</source>
        <translation>Ek:</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardEvents</name>
    <message>
        <source>Swells</source>
        <translation>Yükselmeler</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Eşik</translation>
    </message>
    <message>
        <source>% Un</source>
        <translation>% Un</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Kesintiler</translation>
    </message>
    <message>
        <source>Short term/long term interruption threshold</source>
        <translation>Kısa süreli/uzun süreli kesinti eşiği</translation>
    </message>
    <message>
        <source>[s]</source>
        <translation>[s]</translation>
    </message>
    <message>
        <source>Transient interruption threshold</source>
        <translation>Geçici kesinti eşiği</translation>
    </message>
    <message>
        <source>i &lt;</source>
        <translation>i &lt;</translation>
    </message>
    <message>
        <source>Short term interruption threshold</source>
        <translation>Kısa süreli kesinti eşiği</translation>
    </message>
    <message>
        <source>≤ i &lt;</source>
        <translation>≤ i &lt;</translation>
    </message>
    <message>
        <source>Long term interruption threshold</source>
        <translation>Uzun süreli kesinti eşiği</translation>
    </message>
    <message>
        <source>Very long term interruption threshold</source>
        <translation>Çok uzun süreli kesinti eşiği</translation>
    </message>
    <message>
        <source>Catastrophic interruption threshold</source>
        <translation>Felaket düzeyinde kesinti eşiği</translation>
    </message>
    <message>
        <source>≤ i</source>
        <translation>≤ i</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Çukurlar</translation>
    </message>
    <message>
        <source>Rapid Voltage Changes (RVC)</source>
        <translation>Hızlı Gerilim Değişimleri (RVC)</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Histerezis</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardHarmonics</name>
    <message>
        <source>Time interval</source>
        <translation>Zaman aralığı</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Eşik</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>% of measurements</source>
        <translation>Ölçüm yüzdesi</translation>
    </message>
    <message>
        <source>100% of measurements</source>
        <translation>Tüm ölçümler (100%)</translation>
    </message>
    <message>
        <source>% of measurements (3 s)</source>
        <translation>Ölçüm yüzdesi (3 s)</translation>
    </message>
    <message>
        <source>% of measurements (10 min)</source>
        <translation>Ölçüm yüzdesi (10 min)</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits</source>
        <translation>Harmonik genlik sınırları</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>Harmonic factor</source>
        <translation>Harmonik faktörü</translation>
    </message>
    <message>
        <source>+KU [%]</source>
        <translation>+KU [%]</translation>
    </message>
    <message>
        <source>% of measurements (T1)</source>
        <translation>Ölçüm yüzdesi (T1)</translation>
    </message>
    <message>
        <source>100% of measurements (T2)</source>
        <translation>Tüm ölçümler (100%, T2)</translation>
    </message>
    <message>
        <source>Voltage harmonics amplitudes</source>
        <translation>Gerilim harmonik genlikleri</translation>
    </message>
    <message>
        <source>Threshold [%]</source>
        <translation>Eşik [%]</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>Current harmonics amplitudes</source>
        <translation>Akım harmonik genlikleri</translation>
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
        <translation>Harmonikleri göster</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Tek</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Çift</translation>
    </message>
    <message>
        <source>7 ≤ h &lt; 11
[%]</source>
        <translation>7 ≤ h &lt; 11
[%]</translation>
    </message>
    <message>
        <source>Limits of odd harmonics</source>
        <translation>Tek harmoniklerin sınırları</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" vertical-align:sub;"&gt;Even harmonics limits [%]: odd harmonics above *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" vertical-align:sub;"&gt;Çift harmonik sınırları [%]: * üzerindeki tek harmonikler&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Limits of odd and even harmonics</source>
        <translation>Tek ve çift harmoniklerin sınırları</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Gerilim</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Akım</translation>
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
        <translation>Gerilim ara harmonik genlikleri</translation>
    </message>
    <message>
        <source>Time interval</source>
        <translation>Zaman aralığı</translation>
    </message>
    <message>
        <source>100% of measurements</source>
        <translation>Tüm ölçümler (100%)</translation>
    </message>
    <message>
        <source>(T2)</source>
        <translation>(T2)</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits</source>
        <translation>Ara harmonik genlik sınırları</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardPreview</name>
    <message>
        <source>Basic</source>
        <translation>Temel</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmonikler</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Olaylar</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Ek</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Ara harmonikler</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvTimelineSelector</name>
    <message>
        <source>Quick summary</source>
        <translation>Hızlı özet</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Data analysis</source>
        <translation>Veri analizi</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>The temporary folder cannot take the recording.</source>
        <translation>Geçici klasör kaydı alamıyor.</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvVoltageAdditional</name>
    <message>
        <source>Frequency</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Crest factor</source>
        <translation>Tepe faktörü</translation>
    </message>
    <message>
        <source>Unbalance and symmetrical components</source>
        <translation>Dengesizlik ve simetrili bileşenler</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>Kırpışma</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Olayları kaydet</translation>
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
        <translation>Kısa süreli kırpışma şiddeti Pst</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>Uzun süreli kırpışma şiddeti Plt</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvVoltageBase</name>
    <message>
        <source>Phase-to-phase voltage</source>
        <translation>Fazlar arası gerilim</translation>
    </message>
    <message>
        <source>Log according to global averaging (average value)</source>
        <translation>Genel ortalama almaya göre kaydet (ortalama değer)</translation>
    </message>
    <message>
        <source>Log waveforms after each averaging period</source>
        <translation>Her ortalama alma süresinden sonra dalga şekillerini kaydet</translation>
    </message>
    <message>
        <source>Min/Max calculation period:</source>
        <translation>Min./Maks. hesaplama süresi:</translation>
    </message>
    <message>
        <source>Log rapid voltage changes (RVC)</source>
        <translation>Hızlı gerilim değişimlerini (RVC) kaydet</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Eşik</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Histerezis</translation>
    </message>
    <message>
        <source>%Un</source>
        <translation>%Un</translation>
    </message>
    <message>
        <source>Log waveforms and RMS 1/2</source>
        <translation>Dalga şekillerini ve RMS 1/2 kaydet</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Olayları kaydet</translation>
    </message>
    <message>
        <source>Voltage channel</source>
        <translation>Gerilim kanalı</translation>
    </message>
    <message>
        <source>Swells</source>
        <translation>Yükselmeler</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Çukurlar</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Kesintiler</translation>
    </message>
    <message>
        <source>N-PE voltage over limit</source>
        <translation>Sınırın üzerinde N-PE gerilimi</translation>
    </message>
    <message>
        <source>Waveshape variations</source>
        <translation>Dalga şekli değişimleri</translation>
    </message>
    <message>
        <source>Hold-off time</source>
        <translation>Bekleme süresi</translation>
    </message>
    <message>
        <source>Phase jumps</source>
        <translation>Faz sıçramaları</translation>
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
        <translation>L+/L- gerilimini kaydet</translation>
    </message>
    <message>
        <source>Feature not supported by chosen analyzer</source>
        <translation>Seçilen analizör bu özelliği desteklemiyor</translation>
    </message>
    <message>
        <source>Log waveforms</source>
        <translation>Dalga şekillerini kaydet</translation>
    </message>
    <message>
        <source>Phase voltage</source>
        <translation>Faz gerilimi</translation>
    </message>
    <message>
        <source>Phase voltage DC</source>
        <translation>Faz gerilimi DC</translation>
    </message>
    <message>
        <source>Phase-to-phase voltage DC</source>
        <translation>Fazlar arası gerilim DC</translation>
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
        <translation>Lehçe</translation>
    </message>
    <message>
        <source>English</source>
        <translation>İngilizce</translation>
    </message>
    <message>
        <source>English (US)</source>
        <translation>İngilizce (ABD)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Almanca</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rusça</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukraynaca</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>Geleneksel Çince</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>Basitleştirilmiş Çince</translation>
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
        <translation> maks. = </translation>
    </message>
    <message>
        <source> (min. hardware HWg required)</source>
        <translation> (en az HWg donanımı gerekir)</translation>
    </message>
</context>
<context>
    <name>Vtl::ConfigurationActionChoiceDialog</name>
    <message>
        <source>Recording settings wizard</source>
        <translation>Kayıt ayarları sihirbazı</translation>
    </message>
    <message>
        <source>Start recording settings wizard for easy analyzer set up. Send settings to an analyzer and start a power study recording.</source>
        <translation>Analizörü kolayca kurmak için kayıt ayarları sihirbazını başlatın. Ayarları analizöre gönderin ve bir güç analizi kaydı başlatın.</translation>
    </message>
    <message>
        <source>Advanced recording settings</source>
        <translation>Gelişmiş kayıt ayarları</translation>
    </message>
    <message>
        <source>Open recording settings window for advanced settings. Send settings to analyzer and start a power study recording.</source>
        <translation>Gelişmiş ayarlar için kayıt ayarları penceresini açın. Ayarları analizöre gönderin ve bir güç analizi kaydı başlatın.</translation>
    </message>
    <message>
        <source>Open settings file</source>
        <translation>Ayar dosyasını aç</translation>
    </message>
    <message>
        <source>Open saved settings file. Send settings to an analyzer and start a power study recording.</source>
        <translation>Kaydedilmiş bir ayar dosyasını açın. Ayarları analizöre gönderin ve bir güç analizi kaydı başlatın.</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Kayıt ayarları</translation>
    </message>
    <message>
        <source>Use only advanced recording settings</source>
        <translation>Yalnızca gelişmiş kayıt ayarlarını kullan</translation>
    </message>
    <message>
        <source>The recording settings wizard is not available in this version of the program. Use the advanced recording settings.</source>
        <translation>Kayıt ayarları sihirbazı programın bu sürümünde kullanılamıyor. Gelişmiş kayıt ayarlarını kullanın.</translation>
    </message>
</context>
<context>
    <name>Vtl::NewVersionDialog</name>
    <message>
        <source>NEW_VERSION_DIALOG_TITLE</source>
        <translation>Yeni sürüm</translation>
    </message>
    <message>
        <source>NEW_VERSION_INFORMATION</source>
        <translation>Uygulamanın yeni bir sürümü yayımlandı.</translation>
    </message>
    <message>
        <source>NEW_VERSION_QUESTION</source>
        <translation>Şimdi yüklemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>DONT_ASK_AGAIN_FOR_THIS_VERSION</source>
        <translation>Bu sürüm için bir daha sorma</translation>
    </message>
</context>
<context>
    <name>Vtl::NewVersionInstallationFailureDialog</name>
    <message>
        <source>NEW_VERSION__INSTALLATION_FAILURE_DIALOG_TITLE</source>
        <translation>Uygulama güncellemesi başarısız oldu</translation>
    </message>
    <message>
        <source>NEW_VERSION_INSTALLTION_FAILURE_INFORMATION</source>
        <translation>Uygulamanın yeni sürümüne güncelleme başarısız oldu.</translation>
    </message>
    <message>
        <source>NEW_VERSION_INSTALLTION_FAILURE_ADDITIONAL_INFORMATION</source>
        <translation>Sorun devam ederse lütfen yükleyiciyi web sitemizden indirin.</translation>
    </message>
</context>
<context>
    <name>Vtl::NewVersionInstallationHandler</name>
    <message>
        <source>DOWNLOADING_NEW_VERSION</source>
        <translation>Yeni sürüm indiriliyor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Vtl::RegistrationTimeline</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Vtl::StartupUpdateCheck</name>
    <message>
        <source>DOWNLOADING_FIRMWARE</source>
        <translation>Ürün yazılımı indiriliyor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Vtl::StartupWindowDialog</name>
    <message>
        <source>Set up and recording</source>
        <translation>Kurulum ve kayıt</translation>
    </message>
    <message>
        <source>Set up an analyzer and start a power study recording.</source>
        <translation>Bir analizörü kurun ve bir güç analizi kaydı başlatın.</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>Canlı mod</translation>
    </message>
    <message>
        <source>View waveforms, phasors and measurements values in real time.</source>
        <translation>Dalga şekillerini, fazörleri ve ölçüm değerlerini gerçek zamanlı görüntüleyin.</translation>
    </message>
    <message>
        <source>Get recorded data</source>
        <translation>Kayıtlı verileri al</translation>
    </message>
    <message>
        <source>Get data from an analyzer. View results in plots and tables. Analyze and create reports.</source>
        <translation>Analizörden verileri alın. Sonuçları grafiklerde ve tablolarda görüntüleyin. Analiz edin ve raporlar oluşturun.</translation>
    </message>
    <message>
        <source>Open data file</source>
        <translation>Veri dosyasını aç</translation>
    </message>
    <message>
        <source>Open a saved data file. View results in plots and tables. Analyze and create reports.</source>
        <translation>Kaydedilmiş bir veri dosyasını açın. Sonuçları grafiklerde ve tablolarda görüntüleyin. Analiz edin ve raporlar oluşturun.</translation>
    </message>
    <message>
        <source>Startup window</source>
        <translation>Başlangıç penceresi</translation>
    </message>
    <message>
        <source>Select an action:</source>
        <translation>Bir işlem seçin:</translation>
    </message>
    <message>
        <source>Show this window during startup</source>
        <translation>Bu pencereyi başlangıçta göster</translation>
    </message>
</context>
<context>
    <name>Vtl::WiFiAccessPointSettings</name>
    <message>
        <source>Settings:</source>
        <translation>Ayarlar:</translation>
    </message>
    <message>
        <source>Network name (SSID)</source>
        <translation>Ağ adı (SSID)</translation>
    </message>
    <message>
        <source>Desired SSID of WiFi network broadcasted by the analyzer</source>
        <translation>Analizörün yayınlayacağı WiFi ağının istenen SSID'si</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Yeni parola</translation>
    </message>
    <message>
        <source>Desired password of WiFi network broadcasted by the analyzer</source>
        <translation>Analizörün yayınlayacağı WiFi ağının istenen parolası</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Parolayı onayla</translation>
    </message>
    <message>
        <source>Confirmation of desired password of WiFi network broadcasted by the analyzer</source>
        <translation>Analizörün yayınlayacağı WiFi ağının istenen parolasının onayı</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Varsayılanı geri yükle</translation>
    </message>
    <message>
        <source>Restores default settings</source>
        <translation>Varsayılan ayarları geri yükler</translation>
    </message>
</context>
<context>
    <name>Vtl::WiFiSettings</name>
    <message>
        <source>WiFi Settings:</source>
        <translation>WiFi ayarları:</translation>
    </message>
    <message>
        <source>Access Point</source>
        <translation>Erişim noktası</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>İstemci</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Discard changed settings</source>
        <translation>Değiştirilen ayarları at</translation>
    </message>
    <message>
        <source>Save settings to the analyzer database</source>
        <translation>Ayarları analizör veritabanına kaydet</translation>
    </message>
    <message>
        <source>Save settings to the analyzer database and send them to the analyzer</source>
        <translation>Ayarları analizör veritabanına kaydet ve analizöre gönder</translation>
    </message>
    <message>
        <source>Feature not supported in current firmware version. Update the analyzer's firmware</source>
        <translation>Özellik mevcut ürün yazılımı sürümünde desteklenmiyor. Analizörün ürün yazılımını güncelleyin</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizard</name>
    <message>
        <source>Recording settings wizard</source>
        <translation>Kayıt ayarları sihirbazı</translation>
    </message>
    <message>
        <source>Triggering</source>
        <translation>Tetikleme</translation>
    </message>
    <message>
        <source>Please select recording trigger</source>
        <translation>Lütfen kayıt tetikleyicisini seçin</translation>
    </message>
    <message>
        <source>Measurement interval</source>
        <translation>Ölçüm aralığı</translation>
    </message>
    <message>
        <source>Please select measurement interval</source>
        <translation>Lütfen ölçüm aralığını seçin</translation>
    </message>
    <message>
        <source>&lt;b&gt;Remember!&lt;/b&gt; Lower measurement interval time will result in greater volume of registered data. If you plan long term recording consider setting higher measurement interval time.</source>
        <translation>&lt;b&gt;Unutmayın!&lt;/b&gt; Daha kısa ölçüm aralığı daha büyük hacimde kayıtlı veriye yol açar. Uzun süreli kayıt planlıyorsanız daha uzun bir ölçüm aralığı ayarlamayı düşünün.</translation>
    </message>
    <message>
        <source>Probes type</source>
        <translation>Prob tipi</translation>
    </message>
    <message>
        <source>Please select probes type</source>
        <translation>Lütfen prob tipini seçin</translation>
    </message>
    <message>
        <source>[V]</source>
        <translation>[V]</translation>
    </message>
    <message>
        <source>Nominal voltage Un</source>
        <translation>Anma gerilimi Un</translation>
    </message>
    <message>
        <source>Please select nominal voltage Un value</source>
        <translation>Lütfen anma gerilimi Un değerini seçin</translation>
    </message>
    <message>
        <source>[Hz]</source>
        <translation>[Hz]</translation>
    </message>
    <message>
        <source>Nominal frequency fn</source>
        <translation>Anma frekansı fn</translation>
    </message>
    <message>
        <source>Please select nominal frequency fn value</source>
        <translation>Lütfen anma frekansı fn değerini seçin</translation>
    </message>
    <message>
        <source>Mains system</source>
        <translation>Şebeke sistemi</translation>
    </message>
    <message>
        <source>Please select mains system</source>
        <translation>Lütfen şebeke sistemini seçin</translation>
    </message>
    <message>
        <source>Recording schedule</source>
        <translation>Kayıt programı</translation>
    </message>
    <message>
        <source>Please set up recording schedule</source>
        <translation>Lütfen kayıt programını ayarlayın</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizardAnalyzerPage</name>
    <message>
        <source>Analyzer</source>
        <translation>Analizör</translation>
    </message>
    <message>
        <source>Please select analyzer model</source>
        <translation>Lütfen analizör modelini seçin</translation>
    </message>
    <message>
        <source>Select analyzer:</source>
        <translation>Analizör seçin:</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizardFinalPage</name>
    <message>
        <source>Wizard summary</source>
        <translation>Sihirbaz özeti</translation>
    </message>
    <message>
        <source>What would you like to do with your configuration?</source>
        <translation>Konfigürasyonunuzla ne yapmak istersiniz?</translation>
    </message>
    <message>
        <source>Send settings</source>
        <translation>Ayarları gönder</translation>
    </message>
    <message>
        <source>Send configuration to analyzer.</source>
        <translation>Konfigürasyonu analizöre gönderin.</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Ayarları kaydet</translation>
    </message>
    <message>
        <source>Save analyzer configuration to file.</source>
        <translation>Analizör konfigürasyonunu dosyaya kaydedin.</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Gelişmiş ayarlar</translation>
    </message>
    <message>
        <source>Go to Advanced recording settings.</source>
        <translation>Gelişmiş kayıt ayarlarına gidin.</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizardPresetPage</name>
    <message>
        <source>Scenarios</source>
        <translation>Senaryolar</translation>
    </message>
    <message>
        <source>Please select one of the predefined configuration</source>
        <translation>Lütfen önceden tanımlanmış konfigürasyonlardan birini seçin</translation>
    </message>
    <message>
        <source>Select scenario:</source>
        <translation>Senaryo seçin:</translation>
    </message>
    <message>
        <source>Select standard:</source>
        <translation>Standart seçin:</translation>
    </message>
    <message>
        <source>Additional averaging period:</source>
        <translation>Ek ortalama alma süresi:</translation>
    </message>
    <message>
        <source>Scenario %1</source>
        <translation>Senaryo %1</translation>
    </message>
    <message>
        <source>Standard %1</source>
        <translation>Standart %1</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::PresetScenarioTable</name>
    <message>
        <source>All Parameters</source>
        <translation>Tüm Parametreler</translation>
    </message>
    <message>
        <source>Data Logging (V, I, Hz, THD)</source>
        <translation>Veri Kaydı (V, I, Hz, THD)</translation>
    </message>
    <message>
        <source>Power Study / Energy Audit</source>
        <translation>Güç Analizi / Enerji Denetimi</translation>
    </message>
    <message>
        <source>Harmonics to Class A</source>
        <translation>A Sınıfı Harmonikler</translation>
    </message>
    <message>
        <source>Power Quality to Class A</source>
        <translation>A Sınıfı Güç Kalitesi</translation>
    </message>
    <message>
        <source>Harmonics to Class S</source>
        <translation>S Sınıfı Harmonikler</translation>
    </message>
    <message>
        <source>Power Quality to Class S</source>
        <translation>S Sınıfı Güç Kalitesi</translation>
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