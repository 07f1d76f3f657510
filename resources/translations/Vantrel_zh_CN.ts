<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_CN">
<context>
    <name>ActionChoiceDialog</name>
    <message>
        <source>Select an action:</source>
        <translation>選擇操作:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Show this window during startup</source>
        <translation>啟動時顯示此視窗</translation>
    </message>
</context>
<context>
    <name>AnalysisPlotLineThickness</name>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>線寬</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 磅</translation>
    </message>
    <message>
        <source>2 points</source>
        <translation>2 磅</translation>
    </message>
    <message>
        <source>3 points</source>
        <translation>3 磅</translation>
    </message>
</context>
<context>
    <name>DataMode</name>
    <message>
        <source>User</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
</context>
<context>
    <name>FirmwareChangelogViewer</name>
    <message>
        <source>Changelog</source>
        <translation>更新日誌</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>%1w </source>
        <translation>%1週 </translation>
    </message>
    <message>
        <source>%1d </source>
        <translation>%1天 </translation>
    </message>
    <message>
        <source>%1h </source>
        <translation>%1小時 </translation>
    </message>
    <message>
        <source>%1min </source>
        <translation>%1分鐘 </translation>
    </message>
    <message>
        <source>%1s </source>
        <translation>%1秒 </translation>
    </message>
    <message>
        <source>%1ms </source>
        <translation>%1毫秒 </translation>
    </message>
    <message>
        <source>%1TRANSLATE_micro_s </source>
        <translation>%1微秒 </translation>
    </message>
    <message>
        <source>%1ns </source>
        <translation>%1納秒 </translation>
    </message>
    <message>
        <source>w </source>
        <translation>週 </translation>
    </message>
    <message>
        <source>d </source>
        <translation>天 </translation>
    </message>
    <message>
        <source>h </source>
        <translation>小時 </translation>
    </message>
    <message>
        <source>short_minute</source>
        <translation>分鐘 </translation>
    </message>
    <message>
        <source>%1ns</source>
        <translation>%1納秒</translation>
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
        <translation>dV/dt（%1/%2，持續 %3）</translation>
    </message>
    <message>
        <source>Estimated recording time:</source>
        <translation>預計記錄時間:</translation>
    </message>
    <message>
        <source>Rapid voltage changes</source>
        <translation>快速電壓變化</translation>
    </message>
    <message>
        <source>Waveshape variations U</source>
        <translation>電壓波形變化</translation>
    </message>
    <message>
        <source>Phase jumps U</source>
        <translation>電壓相位跳變</translation>
    </message>
    <message>
        <source>START</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Mains signalling (%1%2)</source>
        <translation>電網訊號電壓 (%1%2)</translation>
    </message>
    <message>
        <source>Waveform (%1)</source>
        <translation>波形 (%1)</translation>
    </message>
    <message>
        <source>Transient (%1)</source>
        <translation>瞬態 (%1)</translation>
    </message>
    <message>
        <source>RMS (%1)</source>
        <translation>有效值 (%1)</translation>
    </message>
    <message>
        <source>Value/duration</source>
        <translation>幅值/持續時間</translation>
    </message>
    <message>
        <source>ANSI/CBEMA</source>
        <translation>ANSI/CBEMA</translation>
    </message>
    <message>
        <source>Time plot</source>
        <translation>時間曲線圖</translation>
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
        <translation>總計</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>一次側</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>二次側</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>變比</translation>
    </message>
    <message>
        <source>Voltages and currents</source>
        <translation>電壓和電流</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Powers and harmonics</source>
        <translation>功率和諧波</translation>
    </message>
    <message>
        <source>Mains frequency (synchronous connection)</source>
        <translation>電網頻率（同步連接）</translation>
    </message>
    <message>
        <source>max.</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>TDD</source>
        <translation>TDD</translation>
    </message>
    <message>
        <source>I &lt; min</source>
        <translation>I &lt; 最小值</translation>
    </message>
    <message>
        <source>I &gt; max</source>
        <translation>I &gt; 最大值</translation>
    </message>
    <message>
        <source>I &amp;lt; min</source>
        <translation>I &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>I &amp;gt; max</source>
        <translation>I &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>U CF &lt; min</source>
        <translation>U CF &lt; 最小值</translation>
    </message>
    <message>
        <source>U CF &gt; max</source>
        <translation>U CF &gt; 最大值</translation>
    </message>
    <message>
        <source>U CF &amp;lt; min</source>
        <translation>U CF &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>U CF &amp;gt; max</source>
        <translation>U CF &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>I CF &lt; min</source>
        <translation>I CF &lt; 最小值</translation>
    </message>
    <message>
        <source>I CF &gt; max</source>
        <translation>I CF &gt; 最大值</translation>
    </message>
    <message>
        <source>I CF &amp;lt; min</source>
        <translation>I CF &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>I CF &amp;gt; max</source>
        <translation>I CF &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>f &lt; min</source>
        <translation>f &lt; 最小值</translation>
    </message>
    <message>
        <source>f &gt; max</source>
        <translation>f &gt; 最大值</translation>
    </message>
    <message>
        <source>f &amp;lt; min</source>
        <translation>f &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>f &amp;gt; max</source>
        <translation>f &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>P &lt; min</source>
        <translation>P &lt; 最小值</translation>
    </message>
    <message>
        <source>P &gt; max</source>
        <translation>P &gt; 最大值</translation>
    </message>
    <message>
        <source>P &amp;lt; min</source>
        <translation>P &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>P &amp;gt; max</source>
        <translation>P &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>QB &lt; min</source>
        <translation>QB &lt; 最小值</translation>
    </message>
    <message>
        <source>QB &gt; max</source>
        <translation>QB &gt; 最大值</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;B&lt;/sub&gt; &amp;lt; min</source>
        <translation>Q&lt;sub&gt;B&lt;/sub&gt; &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;B&lt;/sub&gt; &amp;gt; max</source>
        <translation>Q&lt;sub&gt;B&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>S &lt; min</source>
        <translation>S &lt; 最小值</translation>
    </message>
    <message>
        <source>S &gt; max</source>
        <translation>S &gt; 最大值</translation>
    </message>
    <message>
        <source>S &amp;lt; min</source>
        <translation>S &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>S &amp;gt; max</source>
        <translation>S &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>D &lt; min</source>
        <translation>D &lt; 最小值</translation>
    </message>
    <message>
        <source>D &gt; max</source>
        <translation>D &gt; 最大值</translation>
    </message>
    <message>
        <source>D &amp;lt; min</source>
        <translation>D &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>D &amp;gt; max</source>
        <translation>D &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>PF &lt; min</source>
        <translation>PF &lt; 最小值</translation>
    </message>
    <message>
        <source>PF &gt; max</source>
        <translation>PF &gt; 最大值</translation>
    </message>
    <message>
        <source>PF &amp;lt; min</source>
        <translation>PF &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>PF &amp;gt; max</source>
        <translation>PF &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>U DC &lt; min</source>
        <translation>U DC &lt; 最小值</translation>
    </message>
    <message>
        <source>U DC &gt; max</source>
        <translation>U DC &gt; 最大值</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;DC&lt;/sub&gt; &amp;lt; min</source>
        <translation>U&lt;sub&gt;DC&lt;/sub&gt; &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;DC&lt;/sub&gt; &amp;gt; max</source>
        <translation>U&lt;sub&gt;DC&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>I DC &lt; min</source>
        <translation>I DC &lt; 最小值</translation>
    </message>
    <message>
        <source>I DC &gt; max</source>
        <translation>I DC &gt; 最大值</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;DC&lt;/sub&gt; &amp;lt; min</source>
        <translation>I&lt;sub&gt;DC&lt;/sub&gt; &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;DC&lt;/sub&gt; &amp;gt; max</source>
        <translation>I&lt;sub&gt;DC&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>Q1 &lt; min</source>
        <translation>Q1 &lt; 最小值</translation>
    </message>
    <message>
        <source>Q1 &gt; max</source>
        <translation>Q1 &gt; 最大值</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;1&lt;/sub&gt; &amp;lt; min</source>
        <translation>Q&lt;sub&gt;1&lt;/sub&gt; &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;1&lt;/sub&gt; &amp;gt; max</source>
        <translation>Q&lt;sub&gt;1&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>Sn &lt; min</source>
        <translation>Sn &lt; 最小值</translation>
    </message>
    <message>
        <source>Sn &gt; max</source>
        <translation>Sn &gt; 最大值</translation>
    </message>
    <message>
        <source>S&lt;sub&gt;N&lt;/sub&gt; &amp;lt; min</source>
        <translation>S&lt;sub&gt;N&lt;/sub&gt; &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>S&lt;sub&gt;N&lt;/sub&gt; &amp;gt; max</source>
        <translation>S&lt;sub&gt;N&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source> &lt; min</source>
        <translation> &lt; 最小值</translation>
    </message>
    <message>
        <source> &gt; max</source>
        <translation> &gt; 最大值</translation>
    </message>
    <message>
        <source> &amp;lt; min</source>
        <translation> &amp;lt; 最小值</translation>
    </message>
    <message>
        <source> &amp;gt; max</source>
        <translation> &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>L+ &lt; min</source>
        <translation>L+ &lt; 最小值</translation>
    </message>
    <message>
        <source>L+ &gt; max</source>
        <translation>L+ &gt; 最大值</translation>
    </message>
    <message>
        <source>L+ &amp;lt; min</source>
        <translation>L+ &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>L+ &amp;gt; max</source>
        <translation>L+ &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>C- &lt; min</source>
        <translation>C- &lt; 最小值</translation>
    </message>
    <message>
        <source>C- &gt; max</source>
        <translation>C- &gt; 最大值</translation>
    </message>
    <message>
        <source>C- &amp;lt; min</source>
        <translation>C- &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>C- &amp;gt; max</source>
        <translation>C- &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>L- &lt; min</source>
        <translation>L- &lt; 最小值</translation>
    </message>
    <message>
        <source>L- &gt; max</source>
        <translation>L- &gt; 最大值</translation>
    </message>
    <message>
        <source>L- &amp;lt; min</source>
        <translation>L- &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>L- &amp;gt; max</source>
        <translation>L- &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>C+ &lt; min</source>
        <translation>C+ &lt; 最小值</translation>
    </message>
    <message>
        <source>C+ &gt; max</source>
        <translation>C+ &gt; 最大值</translation>
    </message>
    <message>
        <source>C+ &amp;lt; min</source>
        <translation>C+ &amp;lt; 最小值</translation>
    </message>
    <message>
        <source>C+ &amp;gt; max</source>
        <translation>C+ &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>U THD &gt; max</source>
        <translation>U THD &gt; 最大值</translation>
    </message>
    <message>
        <source>U THD&lt;sub&gt;F&lt;/sub&gt; &amp;gt; max</source>
        <translation>U THD&lt;sub&gt;F&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>I THD &gt; max</source>
        <translation>I THD &gt; 最大值</translation>
    </message>
    <message>
        <source>I THD&lt;sub&gt;F&lt;/sub&gt; &amp;gt; max</source>
        <translation>I THD&lt;sub&gt;F&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>K factor &gt; max</source>
        <translation>K 係數 &gt; 最大值</translation>
    </message>
    <message>
        <source>K factor &amp;gt; max</source>
        <translation>K 係數 &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>U2/U1 &gt; max</source>
        <translation>U2/U1 &gt; 最大值</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt; &amp;gt; max</source>
        <translation>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>I2/I1 &gt; max</source>
        <translation>I2/I1 &gt; 最大值</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt; &amp;gt; max</source>
        <translation>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>PST &gt; max</source>
        <translation>PST &gt; 最大值</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;ST&lt;/sub&gt; &amp;gt; max</source>
        <translation>P&lt;sub&gt;ST&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>PLT &gt; max</source>
        <translation>PLT &gt; 最大值</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;LT&lt;/sub&gt; &amp;gt; max</source>
        <translation>P&lt;sub&gt;LT&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>U TID &gt; max</source>
        <translation>U TID &gt; 最大值</translation>
    </message>
    <message>
        <source>U TID &amp;gt; max</source>
        <translation>U TID &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>I TID &gt; max</source>
        <translation>I TID &gt; 最大值</translation>
    </message>
    <message>
        <source>I TID &amp;gt; max</source>
        <translation>I TID &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>EQ%1L+ &gt; max</source>
        <translation>EQ%1L+ &gt; 最大值</translation>
    </message>
    <message>
        <source>EQ%1L+ &amp;gt; max</source>
        <translation>EQ%1L+ &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>EQ%1C- &gt; max</source>
        <translation>EQ%1C- &gt; 最大值</translation>
    </message>
    <message>
        <source>EQ%1C- &amp;gt; max</source>
        <translation>EQ%1C- &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>EQ%1L- &gt; max</source>
        <translation>EQ%1L- &gt; 最大值</translation>
    </message>
    <message>
        <source>EQ%1L- &amp;gt; max</source>
        <translation>EQ%1L- &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>EQ%1C+ &gt; max</source>
        <translation>EQ%1C+ &gt; 最大值</translation>
    </message>
    <message>
        <source>EQ%1C+ &amp;gt; max</source>
        <translation>EQ%1C+ &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>EP+ &gt; max</source>
        <translation>EP+ &gt; 最大值</translation>
    </message>
    <message>
        <source>EP- &gt; max</source>
        <translation>EP- &gt; 最大值</translation>
    </message>
    <message>
        <source>EP+ &amp;gt; max</source>
        <translation>EP+ &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>EP- &amp;gt; max</source>
        <translation>EP- &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>EQ+ &gt; max</source>
        <translation>EQ+ &gt; 最大值</translation>
    </message>
    <message>
        <source>EQ- &gt; max</source>
        <translation>EQ- &gt; 最大值</translation>
    </message>
    <message>
        <source>EQ+ &amp;gt; max</source>
        <translation>EQ+ &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>EQ- &amp;gt; max</source>
        <translation>EQ- &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>ES &gt; max</source>
        <translation>ES &gt; 最大值</translation>
    </message>
    <message>
        <source>ES &amp;gt; max</source>
        <translation>ES &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>U H %1 &gt; max</source>
        <translation>U H %1 &gt; 最大值</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;H%1&lt;/sub&gt; &amp;gt; max</source>
        <translation>U&lt;sub&gt;H%1&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>I H %1 &gt; max</source>
        <translation>I H %1 &gt; 最大值</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;H%1&lt;/sub&gt; &amp;gt; max</source>
        <translation>I&lt;sub&gt;H%1&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>U IH %1 &gt; max</source>
        <translation>U IH %1 &gt; 最大值</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;IH%1&lt;/sub&gt; &amp;gt; max</source>
        <translation>U&lt;sub&gt;IH%1&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>I IH %1 &gt; max</source>
        <translation>I IH %1 &gt; 最大值</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;IH%1&lt;/sub&gt; &amp;gt; max</source>
        <translation>I&lt;sub&gt;IH%1&lt;/sub&gt; &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Waveshape variation U</source>
        <translation>電壓波形變化</translation>
    </message>
    <message>
        <source>Phase jump U</source>
        <translation>電壓相位跳變</translation>
    </message>
    <message>
        <source>V dip</source>
        <translation>電壓驟降</translation>
    </message>
    <message>
        <source>V swell</source>
        <translation>電壓驟升</translation>
    </message>
    <message>
        <source>V interruption</source>
        <translation>電壓中斷</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>U &amp;gt; max</source>
        <translation>U &amp;gt; 最大值</translation>
    </message>
    <message>
        <source>U &gt; max</source>
        <translation>U &gt; 最大值</translation>
    </message>
    <message>
        <source>unknown(%1)</source>
        <translation>未知(%1)</translation>
    </message>
    <message>
        <source>Immediate - start recording immediately after pressing START/STOP button.</source>
        <translation>立即：按下 START/STOP 按鈕後立即開始記錄。</translation>
    </message>
    <message>
        <source>According to schedule - after pressing START/STOP button analyzer
will be waiting for specified time to start recording.</source>
        <translation>按排程：按下 START/STOP 按鈕後，分析儀
將等待指定時間再開始記錄。</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>立即</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>閾值</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>定時</translation>
    </message>
    <message>
        <source>Inrush</source>
        <translation>湧流</translation>
    </message>
    <message>
        <source>s</source>
        <comment>duration</comment>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>ReportsTariffsHtml</name>
    <message>
        <source>Energy cost report</source>
        <translation>電能費用報告</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期:</translation>
    </message>
    <message>
        <source>Report number:</source>
        <translation>報告編號:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation>結束:</translation>
    </message>
    <message>
        <source>Intervals priced:</source>
        <translation>已計價的時段:</translation>
    </message>
    <message>
        <source>Intervals without data:</source>
        <translation>無資料的時段:</translation>
    </message>
    <message>
        <source>Single-zone tariff (C11)</source>
        <translation>單一電價 (C11)</translation>
    </message>
    <message>
        <source>Multi-zone tariff (C12a)</source>
        <translation>多時段電價 (C12a)</translation>
    </message>
    <message>
        <source>Annual tariff (C22a)</source>
        <translation>年度電價 (C22a)</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>時段</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>價格</translation>
    </message>
    <message>
        <source>Energy [kWh]</source>
        <translation>電能 [kWh]</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>費用</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>總計</translation>
    </message>
    <message>
        <source>Cost plot</source>
        <translation>費用曲線圖</translation>
    </message>
    <message>
        <source>Orange: peak hours; blue: off-peak hours.</source>
        <translation>橙色：高峰時段；藍色：低谷時段。</translation>
    </message>
</context>
<context>
    <name>ReportsTariffsText</name>
    <message>
        <source>Energy cost report</source>
        <translation>電能費用報告</translation>
    </message>
    <message>
        <source>Report number:</source>
        <translation>報告編號:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation>結束:</translation>
    </message>
    <message>
        <source>Intervals priced:</source>
        <translation>已計價的時段:</translation>
    </message>
    <message>
        <source>Intervals without data:</source>
        <translation>無資料的時段:</translation>
    </message>
    <message>
        <source>Single-zone tariff (C11)</source>
        <translation>單一電價 (C11)</translation>
    </message>
    <message>
        <source>Multi-zone tariff (C12a)</source>
        <translation>多時段電價 (C12a)</translation>
    </message>
    <message>
        <source>Annual tariff (C22a)</source>
        <translation>年度電價 (C22a)</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>時段</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>價格</translation>
    </message>
    <message>
        <source>Energy [kWh]</source>
        <translation>電能 [kWh]</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>費用</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>總計</translation>
    </message>
</context>
<context>
    <name>ReportsUserGenerator</name>
    <message>
        <source>Fast stream data</source>
        <translation>快速資料流</translation>
    </message>
    <message>
        <source>A/D overflow</source>
        <translation>A/D 溢位</translation>
    </message>
    <message>
        <source>time resynchronization</source>
        <translation>時間重新同步</translation>
    </message>
    <message>
        <source>GPS no synchronization</source>
        <translation>GPS 未同步</translation>
    </message>
    <message>
        <source>PLL no synchronization</source>
        <translation>PLL 未同步</translation>
    </message>
    <message>
        <source>event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Analyzer:</source>
        <translation>分析儀:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>類型:</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>韌體:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>序列號:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>從:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>至:</translation>
    </message>
    <message>
        <source>Recording start</source>
        <translation>記錄開始</translation>
    </message>
    <message>
        <source>Recording stop</source>
        <translation>記錄停止</translation>
    </message>
    <message>
        <source>Number of events:</source>
        <translation>事件數:</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>標記</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
</context>
<context>
    <name>Vtl15::NormTracker</name>
    <message>
        <source>Recording default settings</source>
        <translation>記錄預設設定</translation>
    </message>
    <message>
        <source>Standard default settings</source>
        <translation>標準預設設定</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>諧波</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>間諧波</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>附加</translation>
    </message>
    <message>
        <source>MODIFIED</source>
        <translation>已修改</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>記錄設定</translation>
    </message>
    <message>
        <source>Default standard</source>
        <translation>預設標準</translation>
    </message>
</context>
<context>
    <name>Vtl15::ScanRefusal</name>
    <message>
        <source>%1 is not an analyzer's card: its identification file (%4 bytes) is not one an analyzer writes.</source>
        <translation>%1 不是分析儀的記憶卡：其標識檔案（%4 位元組）不是分析儀寫入的檔案。</translation>
    </message>
    <message>
        <source>%1: the %2 with serial number %3 is not offered: %3 is not a serial number of this model (%4).</source>
        <translation>%1：未列出序列號為 %3 的 %2：%3 不是該型號的序列號 (%4)。</translation>
    </message>
    <message>
        <source>%1: the card of the %2 with serial number %3 is not offered: its file %4 is missing.</source>
        <translation>%1：未列出序列號為 %3 的 %2 的記憶卡：缺少其檔案 %4。</translation>
    </message>
</context>
<context>
    <name>Vtl15::StandardSettingsUpdateDialog</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CagDialogFactory</name>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>or</source>
        <translation>或</translation>
    </message>
    <message>
        <source>, </source>
        <comment>NormFileError</comment>
        <translation>、</translation>
    </message>
    <message>
        <source> and </source>
        <comment>NormFileError</comment>
        <translation> 和 </translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>注意！</translation>
    </message>
    <message>
        <source>Settings are not saved! Please confirm settings overwrite.</source>
        <translation>設定尚未儲存！請確認覆蓋設定。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Settings read completed successfully.</source>
        <translation>設定讀取成功。</translation>
    </message>
    <message>
        <source>Please confirm settings write to analyzer.</source>
        <translation>請確認將設定寫入分析儀。</translation>
    </message>
    <message>
        <source>Writing new settings will erase all data recorded on the memory card.</source>
        <translation>寫入新設定將刪除記憶卡上記錄的全部資料。</translation>
    </message>
    <message>
        <source>Please confirm selected settings write to analyzer.</source>
        <translation>請確認將所選設定寫入分析儀。</translation>
    </message>
    <message>
        <source>Writing new selected settings will erase data from selected configuration recorded on the memory card.</source>
        <translation>寫入所選新設定將刪除記憶卡上所選配置記錄的資料。</translation>
    </message>
    <message>
        <source>Settings write completed successfully.</source>
        <translation>設定寫入成功。</translation>
    </message>
    <message>
        <source>Settings write failure!</source>
        <translation>設定寫入失敗！</translation>
    </message>
    <message>
        <source>Can't send settings. The analyzer is logging data now.</source>
        <translation>無法發送設定。分析儀正在記錄資料。</translation>
    </message>
    <message>
        <source>Can't send settings. Invalid analyzer connected.</source>
        <translation>無法發送設定。連接的分析儀不正確。</translation>
    </message>
    <message>
        <source>Invalid scheduler time.</source>
        <translation>定時時間無效。</translation>
    </message>
    <message>
        <source>Settings according to standard will change measurement point configuration.&lt;br&gt;</source>
        <translation>按標準設定將更改測量點配置。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation>確定要繼續嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to restore &lt;b&gt;default values&lt;/b&gt; ?</source>
        <translation>確定要恢復&lt;b&gt;預設值&lt;/b&gt;嗎？</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unable to read user default settings!&lt;/b&gt;</source>
        <translation>&lt;b&gt;無法讀取使用者預設設定！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Settings file not found.</source>
        <translation>未找到設定檔案。</translation>
    </message>
    <message>
        <source>Factory settings readed instead.</source>
        <translation>已改為讀取出廠設定。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Settings load failure!&lt;/b&gt;</source>
        <translation>&lt;b&gt;設定載入失敗！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Invalid file</source>
        <translation>檔案無效</translation>
    </message>
    <message>
        <source>&lt;b&gt;Reading error!&lt;/b&gt;</source>
        <translation>&lt;b&gt;讀取錯誤！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Selected file isn't a valid analysis file.</source>
        <translation>所選檔案不是有效的分析檔案。</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Invalid data detected - analysis range error. Do you want to proceed data recovery?</source>
        <translation>偵測到無效資料 - 分析範圍錯誤。是否進行資料恢復？</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unable to recover data!&lt;/b&gt;</source>
        <translation>&lt;b&gt;無法恢復資料！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>There are more than %1 values selected. Plot will show the first %1 values only.</source>
        <translation>選取的值超過 %1 個。曲線圖僅顯示前 %1 個值。</translation>
    </message>
    <message>
        <source>Erase data after import?</source>
        <translation>匯入後刪除資料？</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unable to start recording!&lt;/b&gt;</source>
        <translation>&lt;b&gt;無法開始記錄！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>No disk space left for given point.</source>
        <translation>該測量點沒有剩餘磁碟空間。</translation>
    </message>
    <message>
        <source>Only livemode available.</source>
        <translation>僅即時模式可用。</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Scheduler time is stale.</source>
        <translation>定時時間已過期。</translation>
    </message>
    <message>
        <source>&lt;b&gt;No data to read!&lt;/b&gt;</source>
        <translation>&lt;b&gt;沒有可讀取的資料！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The chosen measurement points hold no recorded data.</source>
        <translation>所選測量點沒有記錄的資料。</translation>
    </message>
    <message>
        <source>&lt;b&gt;The port settings were not sent.&lt;/b&gt;</source>
        <translation>&lt;b&gt;未傳送連接埠設定。&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The analyzer reported a value that no button of this page shows. Choose a button in each group that shows none, then press Change again.</source>
        <translation>分析儀回報了一個本頁沒有按鈕顯示的值。請在每個未選取按鈕的群組中選取一個按鈕，然後再按一次更改。</translation>
    </message>
    <message>
        <source>The analyzer is connected, but its PIN could not be stored in the list of registered analyzers. Check that the program's user folder can be written.</source>
        <translation>分析儀已連線，但無法將其 PIN 儲存到已登記分析儀清單中。請檢查程式的使用者資料夾是否可寫。</translation>
    </message>
    <message>
        <source>Connection lost!</source>
        <translation>連接已斷開！</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>連接</translation>
    </message>
    <message>
        <source>Security setting set failure.</source>
        <translation>安全設定失敗。</translation>
    </message>
    <message>
        <source>Analyzer settings</source>
        <translation>分析儀設定</translation>
    </message>
    <message>
        <source>Setting set completed successfully.</source>
        <translation>設定成功。</translation>
    </message>
    <message>
        <source>Can't send setting. The analyzer is logging data now.</source>
        <translation>無法發送設定。分析儀正在記錄資料。</translation>
    </message>
    <message>
        <source>Data with later time of recording has been detected. Change to earlier time is forbidden. In order to set earlier time, save recorded data to disk and remove data from memory card.</source>
        <translation>偵測到記錄時間更晚的資料。禁止改為更早的時間。如需設定更早的時間，請將記錄的資料儲存到磁碟，並從記憶卡中刪除資料。</translation>
    </message>
    <message>
        <source>Unable to import!</source>
        <translation>無法匯入！</translation>
    </message>
    <message>
        <source>Incorrect connection type.</source>
        <translation>連接類型不正確。</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>拒絕存取</translation>
    </message>
    <message>
        <source>There are more than 12 columns selected. Report will contain the first 12 columns only.</source>
        <translation>選取的欄超過 12 欄。報告將僅包含前 12 欄。</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>使用者報告</translation>
    </message>
    <message>
        <source>There are more than 1.000.000 cells selected. To copy more than 1.000.000 cells use report save option.</source>
        <translation>選取的儲存格超過 1,000,000 個。如需複製超過 1,000,000 個儲存格，請使用報告儲存選項。</translation>
    </message>
    <message>
        <source>There are more than 1.000.000 cells selected. To view more than 1.000.000 cells use report save option.</source>
        <translation>選取的儲存格超過 1,000,000 個。如需檢視超過 1,000,000 個儲存格，請使用報告儲存選項。</translation>
    </message>
    <message>
        <source>Report generation failed!</source>
        <translation>報告生成失敗！</translation>
    </message>
    <message>
        <source>Not enough data.</source>
        <translation>資料不足。</translation>
    </message>
    <message>
        <source>Report according to standard</source>
        <translation>按標準生成報告</translation>
    </message>
    <message>
        <source>Report generation aborted!</source>
        <translation>報告生成已中止！</translation>
    </message>
    <message>
        <source>Probes phase set completed successfully.</source>
        <translation>探頭相位設定成功。</translation>
    </message>
    <message>
        <source>Probes phase</source>
        <translation>探頭相位</translation>
    </message>
    <message>
        <source>Can't send probes phase. The analyzer is logging data now.</source>
        <translation>無法發送探頭相位。分析儀正在記錄資料。</translation>
    </message>
    <message>
        <source>Data removed successfully.</source>
        <translation>資料刪除成功。</translation>
    </message>
    <message>
        <source>Remove data</source>
        <translation>刪除資料</translation>
    </message>
    <message>
        <source>Card formated successfully.</source>
        <translation>記憶卡格式化成功。</translation>
    </message>
    <message>
        <source>Can't remove data. The analyzer is logging data now.</source>
        <translation>無法刪除資料。分析儀正在記錄資料。</translation>
    </message>
    <message>
        <source>Can't format card. The analyzer is logging data now.</source>
        <translation>無法格式化記憶卡。分析儀正在記錄資料。</translation>
    </message>
    <message>
        <source>You are connected to another analyzer, than edited.</source>
        <translation>目前連接的分析儀不是正在編輯的分析儀。</translation>
    </message>
    <message>
        <source>Analyzer not connected.</source>
        <translation>分析儀未連接。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Import aborted!&lt;/b&gt;</source>
        <translation>&lt;b&gt;匯入已中止！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>&lt;b&gt;Import data failed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;資料匯入失敗！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Import failed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;匯入失敗！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation>資料無效</translation>
    </message>
    <message>
        <source>Obslote version of data format</source>
        <translation>資料格式版本已過時</translation>
    </message>
    <message>
        <source>Restore communication mode failed!&lt;br&gt;</source>
        <translation>恢復通訊模式失敗！&lt;br&gt;</translation>
    </message>
    <message>
        <source>Press START button on your analyzer to force disable mass storage mode.</source>
        <translation>請按分析儀上的 START 鍵以強制關閉大容量儲存模式。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Wrong PIN format!&lt;/b&gt;</source>
        <translation>&lt;b&gt;PIN 格式錯誤！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The proper format is:</source>
        <translation>正確格式為:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Wrong serial number format!&lt;/b&gt;</source>
        <translation>&lt;b&gt;序列號格式錯誤！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Analyzer with this hardware version does not support:</source>
        <translation>此硬體版本的分析儀不支援:</translation>
    </message>
    <message>
        <source>- automatic probes selection</source>
        <translation>- 自動識別探頭</translation>
    </message>
    <message>
        <source>Minimal hardware version required: HWg.</source>
        <translation>所需最低硬體版本：HWg。</translation>
    </message>
    <message>
        <source>Please:</source>
        <translation>請:</translation>
    </message>
    <message>
        <source>- select probes manually</source>
        <translation>- 手動選擇探頭</translation>
    </message>
    <message>
        <source>- recording transients events with threshold under 150 V</source>
        <translation>- 以低於 150 V 的閾值記錄瞬態事件</translation>
    </message>
    <message>
        <source>- set transients threshold value min. 150 V</source>
        <translation>- 將瞬態閾值設為至少 150 V</translation>
    </message>
    <message>
        <source>Operation error</source>
        <translation>操作錯誤</translation>
    </message>
    <message>
        <source>No disk space allocated for given point.</source>
        <translation>未給該測量點分配磁碟空間。</translation>
    </message>
    <message>
        <source>Are you sure to disable &lt;b&gt;XR-9&lt;/b&gt; module?&lt;br&gt;</source>
        <translation>確定要停用 &lt;b&gt;XR-9&lt;/b&gt; 模組嗎？&lt;br&gt;</translation>
    </message>
    <message>
        <source>After disabling, communication with the analyzer via XR-9 will not be possible.</source>
        <translation>停用後將無法透過 XR-9 與分析儀通訊。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Are you sure to disable &lt;b&gt;GSM&lt;/b&gt; module?&lt;br&gt;</source>
        <translation>確定要停用 &lt;b&gt;GSM&lt;/b&gt; 模組嗎？&lt;br&gt;</translation>
    </message>
    <message>
        <source>After disabling, communication with the analyzer via GSM and SMS alerts will not be possible.</source>
        <translation>停用後將無法透過 GSM 與分析儀通訊，也無法發送短訊報警。</translation>
    </message>
    <message>
        <source>Are you sure to disable &lt;b&gt;WiFi&lt;/b&gt; module?&lt;br&gt;</source>
        <translation>確定要停用 &lt;b&gt;WiFi&lt;/b&gt; 模組嗎？&lt;br&gt;</translation>
    </message>
    <message>
        <source>After disabling, communication with the analyzer via WiFI will not be possible.</source>
        <translation>停用後將無法透過 WiFi 與分析儀通訊。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove data?&lt;br&gt;</source>
        <translation>確定要刪除資料嗎？&lt;br&gt;</translation>
    </message>
    <message>
        <source>Remove Data</source>
        <translation>刪除資料</translation>
    </message>
    <message>
        <source>Memory card formatting will delete all saved data and restore default recording settings.&lt;br&gt;</source>
        <translation>格式化記憶卡將刪除所有已儲存的資料，並恢復預設記錄設定。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Analyzer's upgrade will delete all saved data and restore default recording settings.&lt;br&gt;</source>
        <translation>分析儀升級將刪除所有已儲存的資料，並恢復預設記錄設定。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Factory configuration will change current configuration.</source>
        <translation>出廠配置將更改目前配置。</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>You are already connected with analyzer.</source>
        <translation>已與分析儀連接。</translation>
    </message>
    <message>
        <source>Analyzer already exist in analyzer database.</source>
        <translation>分析儀資料庫中已存在該分析儀。</translation>
    </message>
    <message>
        <source>Analyzer database</source>
        <translation>分析儀資料庫</translation>
    </message>
    <message>
        <source>Empty tariff name is prohibited.</source>
        <translation>電價名稱不能為空。</translation>
    </message>
    <message>
        <source>Empty tariff name</source>
        <translation>電價名稱為空</translation>
    </message>
    <message>
        <source>Conflicts:</source>
        <translation>衝突:</translation>
    </message>
    <message>
        <source>The first match will be used.</source>
        <translation>將使用第一個匹配項。</translation>
    </message>
    <message>
        <source>There has been conflicts in billing zones</source>
        <translation>計費時段存在衝突</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inadequate connection type to change %1 settings.&lt;/b&gt;</source>
        <translation>&lt;b&gt;連接類型不適合更改 %1 設定。&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The proper connections is: </source>
        <translation>正確的連接為: </translation>
    </message>
    <message>
        <source>Can't generate table summary! </source>
        <translation>無法生成表格摘要！ </translation>
    </message>
    <message>
        <source>Quick summary</source>
        <translation>快速摘要</translation>
    </message>
    <message>
        <source>Can't generate graphical summary!</source>
        <translation>無法生成圖形摘要！</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>確定要結束應用程式嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the analysis?</source>
        <translation>確定要結束分析嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to open new analysis file?</source>
        <translation>確定要開啟新的分析檔案嗎？</translation>
    </message>
    <message>
        <source>Opening new file will close opened window.</source>
        <translation>開啟新檔案將關閉已開啟的視窗。</translation>
    </message>
    <message>
        <source>Are you sure you want to open analysis?</source>
        <translation>確定要開啟分析嗎？</translation>
    </message>
    <message>
        <source>Opening analysis will close opened window.</source>
        <translation>開啟分析將關閉已開啟的視窗。</translation>
    </message>
    <message>
        <source>Unable to import data.&lt;br&gt;</source>
        <translation>無法匯入資料。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Norm settings are missing for measurement point(s) %1.</source>
        <translation>測量點 %1 缺少標準設定。</translation>
    </message>
    <message>
        <source>&lt;br&gt;New analyzer settings must be sent before starting registration.</source>
        <translation>&lt;br&gt;開始記錄前必須發送新的分析儀設定。</translation>
    </message>
    <message>
        <source>Norm settings error</source>
        <translation>標準設定錯誤</translation>
    </message>
    <message>
        <source>Error! Not enough space left on the hard drive.</source>
        <translation>錯誤！硬碟剩餘空間不足。</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主機</translation>
    </message>
    <message>
        <source>Select the type of data:</source>
        <translation>選擇資料類型:</translation>
    </message>
    <message>
        <source>Error! SD card is missing or damaged.</source>
        <translation>錯誤！SD 卡缺失或損壞。</translation>
    </message>
    <message>
        <source>Report is being generated. Please wait for completion of the generation or abort it.</source>
        <translation>正在生成報告。請等待生成完成或中止生成。</translation>
    </message>
    <message>
        <source> already exists. Do you want to replace it?</source>
        <translation> 已存在。是否替換？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Analyzer needs to be updated to newer version in order to present requested window</source>
        <translation>需要將分析儀更新到較新版本才能顯示所請求的視窗</translation>
    </message>
    <message>
        <source>Analyzer needs update</source>
        <translation>分析儀需要更新</translation>
    </message>
    <message>
        <source>Do you really want to exit recording settings wizard?</source>
        <translation>確定要結束記錄設定精靈嗎？</translation>
    </message>
    <message>
        <source>All changes will be lost!</source>
        <translation>所有更改都將遺失！</translation>
    </message>
    <message>
        <source>Chosen configuration requires newer version of analyzer firmware.</source>
        <translation>所選配置需要較新版本的分析儀韌體。</translation>
    </message>
    <message>
        <source>Meter needs to be updated.</source>
        <translation>儀表需要更新。</translation>
    </message>
    <message>
        <source>Invalid measurement point configuration</source>
        <translation>測量點配置無效</translation>
    </message>
    <message>
        <source>Passwords are not equal!</source>
        <translation>兩次輸入的密碼不一致！</translation>
    </message>
    <message>
        <source>Password is too short!</source>
        <translation>密碼太短！</translation>
    </message>
    <message>
        <source>It should be at least 8 characters long.</source>
        <translation>長度至少應為 8 個字元。</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>密碼太長！</translation>
    </message>
    <message>
        <source>It should be at most 63 characters long.</source>
        <translation>長度最多為 63 個字元。</translation>
    </message>
    <message>
        <source>SSID is too short!</source>
        <translation>SSID 太短！</translation>
    </message>
    <message>
        <source>It should be at least 1 characters long.</source>
        <translation>長度至少應為 1 個字元。</translation>
    </message>
    <message>
        <source>SSID is too long!</source>
        <translation>SSID 太長！</translation>
    </message>
    <message>
        <source>It should be at most 32 characters long.</source>
        <translation>長度最多為 32 個字元。</translation>
    </message>
    <message>
        <source>Current analyzer firmware version does not support WiFi Access Point mode.</source>
        <translation>目前分析儀韌體版本不支援 WiFi 存取點模式。</translation>
    </message>
    <message>
        <source>Analyzer needs to be updated to newer version in order to use full functionality.</source>
        <translation>需要將分析儀更新到較新版本才能使用全部功能。</translation>
    </message>
    <message>
        <source>Cannot start recording. Auto probes detection failed. Please check probes connection.</source>
        <translation>無法開始記錄。探頭自動識別失敗。請檢查探頭連接。</translation>
    </message>
    <message>
        <source>Auto probes detection failed</source>
        <translation>探頭自動識別失敗</translation>
    </message>
    <message>
        <source>Problem with erasing data.</source>
        <translation>刪除資料時出現問題。</translation>
    </message>
    <message>
        <source>Please try again or make data backup and manually erase analyzer memory from menu Analyzer -&gt; Data Removal.</source>
        <translation>請重試，或備份資料後透過選單“分析儀 -&gt; 資料刪除”手動清除分析儀記憶體。</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>錯誤！</translation>
    </message>
    <message>
        <source>Configuration sent</source>
        <translation>配置已發送</translation>
    </message>
    <message>
        <source>Configuration succesfully sent to the analyzer.</source>
        <translation>配置已成功發送到分析儀。</translation>
    </message>
    <message>
        <source>Do you wish to start recording?</source>
        <translation>是否開始記錄？</translation>
    </message>
    <message>
        <source>Firmware %1 or later is needed.</source>
        <translation>需要韌體 %1 或更高版本。</translation>
    </message>
    <message>
        <source>Date and time set failure.</source>
        <translation>日期和時間設定失敗。</translation>
    </message>
    <message>
        <source>The analyzer divides its whole memory card between the measurement points.</source>
        <translation>分析儀將整個記憶卡分配給各測量點。</translation>
    </message>
    <message>
        <source>Give the free part of the card to a measurement point before sending the settings.</source>
        <translation>發送設定前，請將記憶卡的空閒部分分配給某個測量點。</translation>
    </message>
    <message>
        <source>No data selected.</source>
        <translation>未選擇資料。</translation>
    </message>
    <message>
        <source>Select the data of a measurement point on the time line first.</source>
        <translation>請先在時間軸上選擇某個測量點的資料。</translation>
    </message>
    <message>
        <source>The analysis file was imported by another version of the program and cannot be read by this one. Please import the recording again.</source>
        <translation>該分析檔案由其他版本的程式匯入，本版本無法讀取。請重新匯入該記錄。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Saving error!&lt;/b&gt;</source>
        <translation>&lt;b&gt;儲存錯誤！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The list of registered analyzers could not be saved, so the changed reminders would be lost. Check that the program's user folder can be written, then confirm again.</source>
        <translation>無法儲存已登記分析儀清單，更改的提醒將會遺失。請檢查程式的使用者資料夾是否可寫，然後再次確認。</translation>
    </message>
    <message>
        <source>Certificate of calibration</source>
        <translation>校準證書</translation>
    </message>
    <message>
        <source>The file %1 could not be read, so the program goes on with its defaults.</source>
        <translation>無法讀取檔案 %1，程式將使用預設設定繼續執行。</translation>
    </message>
    <message>
        <source>Its content is kept, unchanged, in %1.</source>
        <translation>其內容已原樣保存在 %1 中。</translation>
    </message>
    <message>
        <source>It could not be kept aside either, so the program does not write over it.</source>
        <translation>也無法保存該檔案的副本，因此程式不會覆寫該檔案。</translation>
    </message>
    <message>
        <source>The file %1 could not be opened.</source>
        <translation>無法開啟檔案 %1。</translation>
    </message>
    <message>
        <source>It does not exist, cannot be read or is no file that the program opens.</source>
        <translation>該檔案不存在、無法讀取，或不是本程式能開啟的檔案。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CagFileDialogFactory</name>
    <message>
        <source>Settings files (*.settings)</source>
        <translation>設定檔案 (*.settings)</translation>
    </message>
    <message>
        <source>Analysis files (*.analysis)</source>
        <translation>分析檔案 (*.analysis)</translation>
    </message>
    <message>
        <source>Configuration files (*.config)</source>
        <translation>配置檔案 (*.config)</translation>
    </message>
    <message>
        <source>Image files (*.png)</source>
        <translation>影像檔案 (*.png)</translation>
    </message>
    <message>
        <source>Image files (*.jpeg *.jpg)</source>
        <translation>影像檔案 (*.jpeg *.jpg)</translation>
    </message>
    <message>
        <source>Image files (*.bmp)</source>
        <translation>影像檔案 (*.bmp)</translation>
    </message>
    <message>
        <source>Image files (*.xpm)</source>
        <translation>影像檔案 (*.xpm)</translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>PDF 檔案 (*.pdf)</translation>
    </message>
    <message>
        <source>Html files (*.html)</source>
        <translation>HTML 檔案 (*.html)</translation>
    </message>
    <message>
        <source>Csv files (*.csv)</source>
        <translation>CSV 檔案 (*.csv)</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>目錄</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文字檔案 (*.txt)</translation>
    </message>
    <message>
        <source>PQDIF Files (*.pqd)</source>
        <translation>PQDIF 檔案 (*.pqd)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Any files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>Vantrel files (%1)</source>
        <translation>Vantrel 檔案 (%1)</translation>
    </message>
    <message>
        <source>%1 files (*.%2)</source>
        <translation>%1 檔案 (*.%2)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CagSimulatorsAdding</name>
    <message>
        <source>Simulator</source>
        <translation>模擬器</translation>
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
        <translation>市電</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>電池</translation>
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
        <translation>充電已暫停</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>正在充電</translation>
    </message>
    <message>
        <source>Precharging</source>
        <translation>預充電</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CalR35AnalyzerStatus</name>
    <message>
        <source>Unknown state</source>
        <translation>未知狀態</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>記錄已停止</translation>
    </message>
    <message>
        <source>Logging in progress</source>
        <translation>正在記錄</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式化</translation>
    </message>
    <message>
        <source>No memory card</source>
        <translation>無記憶卡</translation>
    </message>
    <message>
        <source>memory card failure</source>
        <translation>記憶卡故障</translation>
    </message>
    <message>
        <source>Waiting for PIN</source>
        <translation>等待輸入 PIN</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>正在更新</translation>
    </message>
    <message>
        <source>AntiTheft Mode</source>
        <translation>防盜模式</translation>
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
        <translation>市電</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>電池</translation>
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
        <translation>充電已暫停</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>正在充電</translation>
    </message>
    <message>
        <source>Precharging</source>
        <translation>預充電</translation>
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
        <translation>版本</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdaImportProgress</name>
    <message>
        <source>Importing data</source>
        <translation>正在匯入資料</translation>
    </message>
    <message>
        <source>Received:</source>
        <translation>已接收:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度:</translation>
    </message>
    <message>
        <source>Estimated time:</source>
        <translation>預計時間:</translation>
    </message>
    <message>
        <source>Switching communication mode ...</source>
        <translation>正在切換通訊模式 ...</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbAddNew</name>
    <message>
        <source>Analyzer database</source>
        <translation>分析儀資料庫</translation>
    </message>
    <message>
        <source>New analyzer description:</source>
        <translation>新分析儀描述:</translation>
    </message>
    <message>
        <source>Analyzer type:</source>
        <translation>分析儀類型:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>序列號:</translation>
    </message>
    <message>
        <source>Date of calibration:</source>
        <translation>校準日期:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>備註:</translation>
    </message>
    <message>
        <source>Auto PIN</source>
        <translation>自動 PIN</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Change PIN code</source>
        <translation>更改 PIN 碼</translation>
    </message>
    <message>
        <source>Change GSM settings</source>
        <translation>更改 GSM 設定</translation>
    </message>
    <message>
        <source>Change WiFi settings</source>
        <translation>更改 WiFi 設定</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbDevicePin</name>
    <message>
        <source>New PIN code</source>
        <translation>新 PIN 碼</translation>
    </message>
    <message>
        <source>Confirm PIN code</source>
        <translation>確認 PIN 碼</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Change device  PIN code</source>
        <translation>更改裝置 PIN 碼</translation>
    </message>
    <message>
        <source>(offline)</source>
        <translation>（離線）</translation>
    </message>
    <message>
        <source>PINs are not the same.</source>
        <translation>兩次輸入的 PIN 不一致。</translation>
    </message>
    <message>
        <source>Invalid PIN format</source>
        <translation>PIN 格式無效</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbEdit</name>
    <message>
        <source>Analyzer database</source>
        <translation>分析儀資料庫</translation>
    </message>
    <message>
        <source>Edit analyzer description:</source>
        <translation>編輯分析儀描述:</translation>
    </message>
    <message>
        <source>Analyzer type:</source>
        <translation>分析儀類型:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>序列號:</translation>
    </message>
    <message>
        <source>Date of calibration:</source>
        <translation>校準日期:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述:</translation>
    </message>
    <message>
        <source>Expiration reminder</source>
        <translation>到期提醒</translation>
    </message>
    <message>
        <source>AutoPIN</source>
        <translation>自動 PIN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Change PIN code</source>
        <translation>更改 PIN 碼</translation>
    </message>
    <message>
        <source>Change GSM settings</source>
        <translation>更改 GSM 設定</translation>
    </message>
    <message>
        <source>Change WiFi settings</source>
        <translation>更改 WiFi 設定</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbGsmPin</name>
    <message>
        <source>Change GSM PIN code</source>
        <translation>更改 GSM PIN 碼</translation>
    </message>
    <message>
        <source>Old PIN code:</source>
        <translation>舊 PIN 碼:</translation>
    </message>
    <message>
        <source>New PIN code</source>
        <translation>新 PIN 碼</translation>
    </message>
    <message>
        <source>Confirm PIN code</source>
        <translation>確認 PIN 碼</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>連接埠:</translation>
    </message>
    <message>
        <source>APN:</source>
        <translation>APN:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>使用者名稱:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼:</translation>
    </message>
    <message>
        <source>Change GSM PIN</source>
        <translation>更改 GSM PIN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>GSM settings</source>
        <translation>GSM 設定</translation>
    </message>
    <message>
        <source>(offline)</source>
        <translation>（離線）</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbRegisteredDevicesTableModel</name>
    <message>
        <source>No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>分析儀類型</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列號</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Date of calibration</source>
        <translation>校準日期</translation>
    </message>
    <message>
        <source>Auto PIN?</source>
        <translation>自動 PIN？</translation>
    </message>
    <message>
        <source>SIM Active?</source>
        <translation>SIM 卡已啟用？</translation>
    </message>
    <message>
        <source>GSM IP Address</source>
        <translation>GSM IP 地址</translation>
    </message>
    <message>
        <source>WiFi IP Address</source>
        <translation>WiFi IP 地址</translation>
    </message>
    <message>
        <source>Expiration reminder</source>
        <translation>到期提醒</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbRemove</name>
    <message>
        <source>Analyzer database</source>
        <translation>分析儀資料庫</translation>
    </message>
    <message>
        <source>Remove analyzer:</source>
        <translation>刪除分析儀:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Are you sure you want to remove analyzer</source>
        <translation>確定要從應用程式資料庫中刪除分析儀</translation>
    </message>
    <message>
        <source>from application database?</source>
        <translation>嗎？</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbSimCardPinEnter</name>
    <message>
        <source>Enter SIM Card PIN</source>
        <translation>輸入 SIM 卡 PIN</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbSimCardUnlock</name>
    <message>
        <source>Unlock SIM Card</source>
        <translation>解鎖 SIM 卡</translation>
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
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>分析儀將連接的 WiFi 網絡的 SSID</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>金鑰</translation>
    </message>
    <message>
        <source>WiFi network password to which the analyzer will be connected</source>
        <translation>分析儀將連接的 WiFi 網絡的密碼</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Automatic (DHCP)</source>
        <translation>自動 (DHCP)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Net Mask</source>
        <translation>子網絡遮罩</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>閘道</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Analyzer's IP to which Vantrel will try connect</source>
        <translation>Vantrel 將嘗試連接的分析儀 IP</translation>
    </message>
    <message>
        <source>External IP Address</source>
        <translation>外部 IP 地址</translation>
    </message>
    <message>
        <source>External Port</source>
        <translation>外部連接埠</translation>
    </message>
    <message>
        <source>WiFi settings</source>
        <translation>WiFi 設定</translation>
    </message>
    <message>
        <source>(offline)</source>
        <translation>（離線）</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcAccessDenied</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Failure to connect to analyzer. Incorrect PIN code.</source>
        <translation>無法連接到分析儀。PIN 碼不正確。</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>注意！</translation>
    </message>
    <message>
        <source>Communication with the analyzer will be locked for 10 minutes after three failed attempts to authorize.</source>
        <translation>授權連續失敗三次後，與分析儀的通訊將被鎖定 10 分鐘。</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcConnection</name>
    <message>
        <source>Connection</source>
        <translation>連接</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcDeviceLocked</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Analyzer locked due to too many invalid PIN attempts.</source>
        <translation>PIN 輸入錯誤次數過多，分析儀已鎖定。</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcEnterPin</name>
    <message>
        <source>Please enter PIN:</source>
        <translation>請輸入 PIN:</translation>
    </message>
    <message>
        <source>Store PIN in database</source>
        <translation>在資料庫中儲存 PIN</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcEstablishmentProgress</name>
    <message>
        <source>Setting up connection...</source>
        <translation>正在建立連接...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcScanList</name>
    <message>
        <source>USB connection</source>
        <translation>USB 連接</translation>
    </message>
    <message>
        <source>Wireless connection</source>
        <translation>無線連接</translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation>序列連接</translation>
    </message>
    <message>
        <source>GSM connection</source>
        <translation>GSM 連接</translation>
    </message>
    <message>
        <source>WiFi connection</source>
        <translation>WiFi 連接</translation>
    </message>
    <message>
        <source>Memory card connection</source>
        <translation>記憶卡連接</translation>
    </message>
    <message>
        <source>Undefined connection</source>
        <translation>未定義的連接</translation>
    </message>
    <message>
        <source>Available analyzers:</source>
        <translation>可用的分析儀:</translation>
    </message>
    <message>
        <source>Searching for analyzers...</source>
        <translation>正在搜尋分析儀...</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>重新搜尋</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>偵測到的記憶卡不滿足效能要求或已損壞。請插入有效的記憶卡。</translation>
    </message>
    <message>
        <source>Detected card needs to be formatted. Please complete card formatting procedure first.</source>
        <translation>偵測到的記憶卡需要格式化。請先完成記憶卡格式化。</translation>
    </message>
    <message>
        <source>No card detected. Please insert a valid card.</source>
        <translation>未偵測到記憶卡。請插入有效的記憶卡。</translation>
    </message>
    <message>
        <source>Detected card comes from another analyzer. Please enter a valid PIN.</source>
        <translation>偵測到的記憶卡來自另一台分析儀。請輸入有效的 PIN。</translation>
    </message>
    <message>
        <source>Analyzer firmware update procedure detected. Please complete update procedure first.</source>
        <translation>偵測到分析儀韌體更新過程。請先完成更新。</translation>
    </message>
    <message>
        <source>Analyzer currently connected to PC.</source>
        <translation>分析儀目前已連接到 PC。</translation>
    </message>
    <message>
        <source>Invalid analyzer state.</source>
        <translation>分析儀狀態無效。</translation>
    </message>
    <message>
        <source>Invalid argument.</source>
        <translation>參數無效。</translation>
    </message>
    <message>
        <source>Unable to establish connection with analyzer.</source>
        <translation>無法與分析儀建立連接。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>已建立連接</translation>
    </message>
    <message>
        <source>Firmware version: </source>
        <translation>韌體版本: </translation>
    </message>
    <message>
        <source>Hardware version: </source>
        <translation>硬體版本: </translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>S/N:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeAvailable</name>
    <message>
        <source>Firmware upgrade available</source>
        <translation>有可用的韌體升級</translation>
    </message>
    <message>
        <source>NOTE: Analyzer's card will be formatted (all data will be removed).&lt;br/&gt;&lt;br/&gt;Before updating firmware all data should be saved. Upon completing the upgrade, and before initiating the data recording process, settings should be redone. This will help avoiding discrepancies in recorded data.</source>
        <translation>注意：分析儀的記憶卡將被格式化（所有資料都將被刪除）。&lt;br/&gt;&lt;br/&gt;更新韌體前應儲存所有資料。升級完成後、開始記錄資料之前，應重新進行設定。這有助於避免記錄資料出現偏差。</translation>
    </message>
    <message>
        <source>Do you want to upgrade analyzer's firmware to the latest version?</source>
        <translation>是否將分析儀韌體升級到最新版本？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Firmwares changelog</source>
        <translation>韌體更新日誌</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeFailure</name>
    <message>
        <source>Failure to upgrade analyzer firmware.</source>
        <translation>分析儀韌體升級失敗。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeProgress</name>
    <message>
        <source>Analyzer firmware upgrade progress:</source>
        <translation>分析儀韌體升級進度:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeSuccess</name>
    <message>
        <source>Analyzer firmware upgraded successfully.</source>
        <translation>分析儀韌體升級成功。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdeCloseToExpire</name>
    <message>
        <source>The following analyzers will expire soon:</source>
        <translation>以下分析儀的校準即將到期:</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>分析儀類型</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列號</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>校準日期</translation>
    </message>
    <message>
        <source>Expiry date</source>
        <translation>到期日期</translation>
    </message>
    <message>
        <source>Remind next time</source>
        <translation>下次提醒</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdeMain</name>
    <message>
        <source>Certificate of calibration</source>
        <translation>校準證書</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdeOutOfDate</name>
    <message>
        <source>The following analyzers are out of date:</source>
        <translation>以下分析儀的校準已過期:</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>分析儀類型</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列號</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>校準日期</translation>
    </message>
    <message>
        <source>Expiry date</source>
        <translation>到期日期</translation>
    </message>
    <message>
        <source>Remind next time</source>
        <translation>下次提醒</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfActiveMedia</name>
    <message>
        <source>Active media</source>
        <translation>目前連接介質</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>序列埠</translation>
    </message>
    <message>
        <source>TCP/IP over GSM</source>
        <translation>基於 GSM 的 TCP/IP</translation>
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
        <translation>L1 相</translation>
    </message>
    <message>
        <source>short_minimum</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>瞬時</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>更改
全部
顏色</translation>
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
        <translation>L1 相</translation>
    </message>
    <message>
        <source>Phase 2</source>
        <translation>L2 相</translation>
    </message>
    <message>
        <source>Phase 3</source>
        <translation>L3 相</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>總計</translation>
    </message>
    <message>
        <source>short_minimum</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>瞬時</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>更改
全部
顏色</translation>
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
        <translation>最小</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>瞬時</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>更改
全部
顏色</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfAnalysisColorTableEnergy</name>
    <message>
        <source>Phase 1</source>
        <translation>L1 相</translation>
    </message>
    <message>
        <source>Phase 2</source>
        <translation>L2 相</translation>
    </message>
    <message>
        <source>Phase 3</source>
        <translation>L3 相</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>總計</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>更改
全部
顏色</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfAnalyzer</name>
    <message>
        <source>Analyzer</source>
        <translation>分析儀</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfApplication</name>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Display settings</source>
        <translation>顯示設定</translation>
    </message>
    <message>
        <source>Updates settings</source>
        <translation>更新設定</translation>
    </message>
    <message>
        <source>Default analyzer type:</source>
        <translation>預設分析儀類型:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDeviceAdd</name>
    <message>
        <source>Add device to the filter</source>
        <translation>向篩選器新增裝置</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>裝置:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>選擇裝置</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDeviceEdit</name>
    <message>
        <source>Edit device within the filter</source>
        <translation>編輯篩選器中的裝置</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>裝置:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>選擇裝置</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDeviceRemove</name>
    <message>
        <source>Remove device from the filter</source>
        <translation>從篩選器中刪除裝置</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>裝置:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDisplay</name>
    <message>
        <source>Display mode</source>
        <translation>顯示模式</translation>
    </message>
    <message>
        <source>Open in fullscreen mode</source>
        <translation>以全螢幕模式開啟</translation>
    </message>
    <message>
        <source>Show text under icons on toolbar</source>
        <translation>在工具列圖示下方顯示文字</translation>
    </message>
    <message>
        <source>Show start window during startup</source>
        <translation>啟動時顯示開始視窗</translation>
    </message>
    <message>
        <source>Show recording settings mode window</source>
        <translation>顯示記錄設定模式視窗</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfEnergyCostCalculatorMultiZone</name>
    <message>
        <source>Billing zone I</source>
        <translation>計費時段 I</translation>
    </message>
    <message>
        <source>Billing zone II</source>
        <translation>計費時段 II</translation>
    </message>
    <message>
        <source>Billing zone III</source>
        <translation>計費時段 III</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfImport</name>
    <message>
        <source>Excluded devices</source>
        <translation>排除的裝置</translation>
    </message>
    <message>
        <source>CBEMA settings</source>
        <translation>CBEMA 設定</translation>
    </message>
    <message>
        <source>ANSI settings</source>
        <translation>ANSI 設定</translation>
    </message>
    <message>
        <source>Data analysis time settings</source>
        <translation>資料分析時間設定</translation>
    </message>
    <message>
        <source>Energy tariffs settings</source>
        <translation>電價設定</translation>
    </message>
    <message>
        <source>Single-zone rate</source>
        <translation>單一費率</translation>
    </message>
    <message>
        <source>Multi-zone rates</source>
        <translation>多時段費率</translation>
    </message>
    <message>
        <source>Annual rates</source>
        <translation>年度費率</translation>
    </message>
    <message>
        <source>Data analysis settings</source>
        <translation>資料分析設定</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfImportExclude</name>
    <message>
        <source>Exclude following devices:</source>
        <translation>排除以下裝置:</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfImportTimeSettings</name>
    <message>
        <source>Display data analysis time according to</source>
        <translation>資料分析時間顯示依據</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>本地時間</translation>
    </message>
    <message>
        <source>UTC time</source>
        <translation>UTC 時間</translation>
    </message>
    <message>
        <source>Note: Changing time setting will appear after loading analysis data.</source>
        <translation>注意：更改的時間設定將在載入分析資料後生效。</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfLanguage</name>
    <message>
        <source>Default language</source>
        <translation>預設語言</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>區域</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>系統預設</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMedia</name>
    <message>
        <source>Connection settings</source>
        <translation>連接設定</translation>
    </message>
    <message>
        <source>Active media</source>
        <translation>目前連接介質</translation>
    </message>
    <message>
        <source>Serial port settings</source>
        <translation>序列埠設定</translation>
    </message>
    <message>
        <source>TCP/IP over GSM</source>
        <translation>基於 GSM 的 TCP/IP</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaSerial</name>
    <message>
        <source>Ports to scan:</source>
        <translation>要掃描的連接埠:</translation>
    </message>
    <message>
        <source>Update port list</source>
        <translation>更新連接埠清單</translation>
    </message>
    <message>
        <source>Baudrates:</source>
        <translation>鮑率:</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>停止位元:</translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation>流量控制:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬體</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>同位檢查:</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Detection:</source>
        <translation>偵測:</translation>
    </message>
    <message>
        <source>Do not check other
settings than the last saved</source>
        <translation>僅檢查上次儲存的
設定</translation>
    </message>
    <message>
        <source>Abandon the saved settings</source>
        <translation>放棄已儲存的設定</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprs</name>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
    </message>
    <message>
        <source>Defined TCP/IP addresses:</source>
        <translation>已定義的 TCP/IP 地址:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 地址:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠:</translation>
    </message>
    <message>
        <source>Object Name:</source>
        <translation>物件名稱:</translation>
    </message>
    <message>
        <source>Scan Status:</source>
        <translation>掃描狀態:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprsAdd</name>
    <message>
        <source>Add IP address to GPS modem</source>
        <translation>向 GPS 數據機新增 IP 地址</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>IPv4:</source>
        <translation>IPv4:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprsEdit</name>
    <message>
        <source>Edit IP address to GPS modem</source>
        <translation>編輯 GPS 數據機的 IP 地址</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>IPv4:</source>
        <translation>IPv4:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprsRemove</name>
    <message>
        <source>Remove IP address to GPS modem</source>
        <translation>刪除 GPS 數據機的 IP 地址</translation>
    </message>
    <message>
        <source>IPv4:</source>
        <translation>IPv4:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfReport</name>
    <message>
        <source>Additional report data</source>
        <translation>附加報告資料</translation>
    </message>
    <message>
        <source>CSV settings</source>
        <translation>CSV 設定</translation>
    </message>
    <message>
        <source>Report settings</source>
        <translation>報告設定</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfUpdates</name>
    <message>
        <source>Check online updates</source>
        <translation>檢查線上更新</translation>
    </message>
    <message>
        <source>Check firmware updates while connecting</source>
        <translation>連接時檢查韌體更新</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15Cdg</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>記錄</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>螢幕擷圖</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdqAnalysis</name>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>關閉且不儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Analysis has been modified. Save changes?</source>
        <translation>分析已修改。是否儲存更改？</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdqSettings</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>關閉且不儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Settings have been modified. Save changes?</source>
        <translation>設定已修改。是否儲存更改？</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrForm</name>
    <message>
        <source>Report number:</source>
        <translation>報告編號:</translation>
    </message>
    <message>
        <source>Headline of report:</source>
        <translation>報告標題:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Application number:</source>
        <translation>申請編號:</translation>
    </message>
    <message>
        <source>For Measurement Protocol No.:</source>
        <translation>測量記錄編號:</translation>
    </message>
    <message>
        <source>Permissible errors:</source>
        <translation>允許誤差:</translation>
    </message>
    <message>
        <source>Analyzer class</source>
        <translation>分析儀等級</translation>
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
        <translation>公司標誌:</translation>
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
        <translation>三相</translation>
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
        <translation>功率消耗：P &gt; 0</translation>
    </message>
    <message>
        <source>Power generation: P &lt; 0</source>
        <translation>功率發電：P &lt; 0</translation>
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
        <translation>kW（單相）</translation>
    </message>
    <message>
        <source>kW (3-p)</source>
        <translation>kW（三相）</translation>
    </message>
    <message>
        <source>Inverter (cosφ = 1)</source>
        <translation>逆變器 (cosφ = 1)</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Insensitivity threshold</source>
        <translation>不靈敏閾值</translation>
    </message>
    <message>
        <source>Power insensitivity 
threshold P = 0</source>
        <translation>功率不靈敏
閾值 P = 0</translation>
    </message>
    <message>
        <source>Power and phase</source>
        <translation>功率和相</translation>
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
        <translation>缺少逆變器功率值！</translation>
    </message>
    <message>
        <source>Conversion error!</source>
        <translation>轉換錯誤！</translation>
    </message>
    <message>
        <source>Correct power inverter value must be between 0.01 and 100 kW.</source>
        <translation>正確的逆變器功率值必須在 0.01 到 100 kW 之間。</translation>
    </message>
    <message>
        <source>Power insensitivity threshold value is missing!</source>
        <translation>缺少功率不靈敏閾值！</translation>
    </message>
    <message>
        <source>Power insensitivity threshold value</source>
        <translation>功率不靈敏閾值</translation>
    </message>
    <message>
        <source>is above allowed threshold value of 100%!</source>
        <translation>超出允許閾值 100%！</translation>
    </message>
    <message>
        <source>is bigger than power inverter value!</source>
        <translation>大於逆變器功率值！</translation>
    </message>
    <message>
        <source>must be bigger than 0.</source>
        <translation>必須大於 0。</translation>
    </message>
    <message>
        <source>is under limit</source>
        <translation>低於限值</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrReportAdditionalData</name>
    <message>
        <source>Additional report data</source>
        <translation>附加報告資料</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Ctrl+Enter</source>
        <translation>Ctrl+Enter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>逗號</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>分號</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>定位字元</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Split file</source>
        <translation>拆分檔案</translation>
    </message>
    <message>
        <source>Rows per file:</source>
        <translation>每個檔案的列數:</translation>
    </message>
    <message>
        <source>Columns per file:</source>
        <translation>每個檔案的欄數:</translation>
    </message>
    <message>
        <source>Separator options</source>
        <translation>分隔符選項</translation>
    </message>
    <message>
        <source>Text delimiter:</source>
        <translation>文字定界符:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrStandardChoice</name>
    <message>
        <source>for 25 harmonics</source>
        <translation>25 次諧波</translation>
    </message>
    <message>
        <source>for 40 harmonics</source>
        <translation>40 次諧波</translation>
    </message>
    <message>
        <source>Include U L-L</source>
        <translation>包括 U L-L</translation>
    </message>
    <message>
        <source>Exclude U L-L</source>
        <translation>不包括 U L-L</translation>
    </message>
    <message>
        <source>Only 95% time for Un</source>
        <translation>Un 僅 95% 時間</translation>
    </message>
    <message>
        <source>95% and 100% time for Un</source>
        <translation>Un 95% 和 100% 時間</translation>
    </message>
    <message>
        <source>Show tan(φ)</source>
        <translation>顯示 tan(φ)</translation>
    </message>
    <message>
        <source>Hide tan(φ)</source>
        <translation>隱藏 tan(φ)</translation>
    </message>
    <message>
        <source>Include RVC</source>
        <translation>包括 RVC</translation>
    </message>
    <message>
        <source>Exclude RVC</source>
        <translation>不包括 RVC</translation>
    </message>
    <message>
        <source>Show MIN/MAX</source>
        <translation>顯示最小/最大</translation>
    </message>
    <message>
        <source>Hide MIN/MAX</source>
        <translation>隱藏最小/最大</translation>
    </message>
    <message>
        <source>Show events</source>
        <translation>顯示事件</translation>
    </message>
    <message>
        <source>Hide events</source>
        <translation>隱藏事件</translation>
    </message>
    <message>
        <source>According to recorded standard (recommended)</source>
        <translation>按記錄時的標準（推薦）</translation>
    </message>
    <message>
        <source>According to standard:</source>
        <translation>按標準:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Flagged (interruptions)</source>
        <translation>已標記（中斷）</translation>
    </message>
    <message>
        <source>Flagged (swells, dips, interruptions)</source>
        <translation>已標記（驟升、驟降、中斷）</translation>
    </message>
    <message>
        <source>Synchronous connection</source>
        <translation>同步連接</translation>
    </message>
    <message>
        <source>No synchronous connection</source>
        <translation>非同步連接</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Device nominal current (DNC)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;裝置額定電流 (DNC)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Circuit breaker rating (CBR)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;斷路器額定值 (CBR)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Standard preview</source>
        <translation>標準預覽</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Report parameters</source>
        <translation>報告參數</translation>
    </message>
    <message>
        <source>HVDC</source>
        <translation>HVDC</translation>
    </message>
    <message>
        <source>Isc value</source>
        <translation>Isc 值</translation>
    </message>
    <message>
        <source>Exclude data</source>
        <translation>排除資料</translation>
    </message>
    <message>
        <source>Generate report</source>
        <translation>生成報告</translation>
    </message>
    <message>
        <source>Mains type</source>
        <translation>電網類型</translation>
    </message>
    <message>
        <source>NEC220.87 Parameters</source>
        <translation>NEC220.87 參數</translation>
    </message>
    <message>
        <source>TDD settings</source>
        <translation>TDD 設定</translation>
    </message>
    <message>
        <source>Report according to standard</source>
        <translation>按標準生成報告</translation>
    </message>
    <message>
        <source>Auto (%1) A</source>
        <translation>自動 (%1) A</translation>
    </message>
    <message>
        <source>No standard is selected!</source>
        <translation>未選擇標準！</translation>
    </message>
    <message>
        <source>Please select any available option in power and phase section!</source>
        <translation>請在“功率和相”部分選擇任一可用選項！</translation>
    </message>
    <message>
        <source>This report requires recorded data according to %1 recommendation!</source>
        <translation>此報告需要按 %1 建議記錄的資料！</translation>
    </message>
    <message>
        <source>“Micro-installations up to 50 kW”</source>
        <translation>“50 kW 及以下微型裝置”</translation>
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
        <translation>全部</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大值</translation>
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
        <translation>平均值（及 3 s）</translation>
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
        <translation>[月/年]</translation>
    </message>
    <message>
        <source>[year-month]</source>
        <translation>[年-月]</translation>
    </message>
    <message>
        <source>[month/day]</source>
        <translation>[月/日]</translation>
    </message>
    <message>
        <source>[month-day]</source>
        <translation>[月-日]</translation>
    </message>
    <message>
        <source>[day hour]</source>
        <translation>[日 時]</translation>
    </message>
    <message>
        <source>[hour:minute]</source>
        <translation>[時:分]</translation>
    </message>
    <message>
        <source>[minute:second]</source>
        <translation>[分:秒]</translation>
    </message>
    <message>
        <source>[second.mSecond]</source>
        <translation>[秒.毫秒]</translation>
    </message>
    <message>
        <source>[second,mSecond]</source>
        <translation>[秒,毫秒]</translation>
    </message>
    <message>
        <source>[mSecond.uSecond]</source>
        <translation>[毫秒.微秒]</translation>
    </message>
    <message>
        <source>[mSecond,uSecond]</source>
        <translation>[毫秒,微秒]</translation>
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
        <translation>單相</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>1-phase with N</source>
        <translation>單相帶 N</translation>
    </message>
    <message>
        <source>Split-phase</source>
        <translation>分相</translation>
    </message>
    <message>
        <source>DC + M</source>
        <translation>DC + M</translation>
    </message>
    <message>
        <source>3-phase 4-wire</source>
        <translation>三相四線</translation>
    </message>
    <message>
        <source>3-phase 4-wire Wye</source>
        <translation>三相四線星形</translation>
    </message>
    <message>
        <source>3-phase 3-wire</source>
        <translation>三相三線</translation>
    </message>
    <message>
        <source>3-phase 3-wire Delta</source>
        <translation>三相三線三角形</translation>
    </message>
    <message>
        <source>3-phase 3-wire Wye</source>
        <translation>三相三線星形</translation>
    </message>
    <message>
        <source>2-elements</source>
        <translation>2 元件</translation>
    </message>
    <message>
        <source>3-phase 3-wire Delta (Aron)</source>
        <translation>三相三線三角形（Aron）</translation>
    </message>
    <message>
        <source>3-phase 3-wire Aron</source>
        <translation>三相三線（Aron）</translation>
    </message>
    <message>
        <source>3-phase 3-wire Wye (Aron)</source>
        <translation>三相三線星形（Aron）</translation>
    </message>
    <message>
        <source>2½ element (no V L2)</source>
        <translation>2½ 元件（無 U L2）</translation>
    </message>
    <message>
        <source>3-phase open delta</source>
        <translation>三相開口三角形</translation>
    </message>
    <message>
        <source>Transducers: 3-phase 4-wire</source>
        <translation>互感器：三相四線</translation>
    </message>
    <message>
        <source>Transducers: 3-phase 3-wire</source>
        <translation>互感器：三相三線</translation>
    </message>
    <message>
        <source>Transducers: 3-phase (2 PT's, 2-elements)</source>
        <translation>互感器：三相（2 個電壓互感器，2 元件）</translation>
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
        <translation>0.5</translation>
    </message>
    <message>
        <source>0.1</source>
        <translation>0.1</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Transients charts</source>
        <translation>瞬態波形圖</translation>
    </message>
    <message>
        <source>Transients charts (sampling frequency %1)</source>
        <translation>瞬態波形圖（取樣頻率 %1）</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegValueTypeNamer</name>
    <message>
        <source>short_minimum</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>瞬時</translation>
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
        <translation>瞬態</translation>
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
        <translation>跨度</translation>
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
        <translation>任意</translation>
    </message>
    <message>
        <source>Polyphase Dip</source>
        <translation>多相驟降</translation>
    </message>
    <message>
        <source>Polyphase Swell</source>
        <translation>多相驟升</translation>
    </message>
    <message>
        <source>Polyphase Interruption</source>
        <translation>多相中斷</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Polyphase RVC</source>
        <translation>多相 RVC</translation>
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
        <translation>日</translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation>月</translation>
    </message>
    <message>
        <source>YEAR</source>
        <translation>年</translation>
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
        <translation>[天]</translation>
    </message>
    <message>
        <source>[w]</source>
        <translation>[週]</translation>
    </message>
    <message>
        <source>[harmonic order]</source>
        <translation>[諧波次數]</translation>
    </message>
    <message>
        <source>[interharmonic order]</source>
        <translation>[間諧波次數]</translation>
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
        <translation>電壓限值</translation>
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
        <translation>時間</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaAggregatedData</name>
    <message>
        <source>Flag &amp; time</source>
        <translation>標記和時間</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Oscillogram</source>
        <translation>示波圖</translation>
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
        <translation>日期</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>short_minimum</source>
        <translation>最小</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaAggregatedDataTxt</name>
    <message>
        <source>Flags</source>
        <translation>標記</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaEventData</name>
    <message>
        <source>Mark</source>
        <translation>標註</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>Polyph.</source>
        <translation>多相</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>標記</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>持續時間</translation>
    </message>
    <message>
        <source>Extremum</source>
        <translation>極值</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>閾值</translation>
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
        <translation>波形</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaHistoryProjectionEvents</name>
    <message>
        <source>Current I</source>
        <translation>電流 I</translation>
    </message>
    <message>
        <source>Crest factor U</source>
        <translation>電壓峰值因數</translation>
    </message>
    <message>
        <source>Crest factor I</source>
        <translation>電流峰值因數</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>頻率 f</translation>
    </message>
    <message>
        <source>Power P</source>
        <translation>功率 P</translation>
    </message>
    <message>
        <source>Power Q&lt;sub&gt;B&lt;/sub&gt;</source>
        <translation>功率 Q&lt;sub&gt;B&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Power S</source>
        <translation>功率 S</translation>
    </message>
    <message>
        <source>Power D</source>
        <translation>功率 D</translation>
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
        <translation>電能 P</translation>
    </message>
    <message>
        <source>Energy Q</source>
        <translation>電能 Q</translation>
    </message>
    <message>
        <source>Energy S</source>
        <translation>電能 S</translation>
    </message>
    <message>
        <source>Harmonics U</source>
        <translation>電壓諧波</translation>
    </message>
    <message>
        <source>Harmonics I</source>
        <translation>電流諧波</translation>
    </message>
    <message>
        <source>Voltage DC</source>
        <translation>直流電壓</translation>
    </message>
    <message>
        <source>Current DC</source>
        <translation>直流電流</translation>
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
        <translation>K 係數</translation>
    </message>
    <message>
        <source>Unbalance U</source>
        <translation>電壓不平衡</translation>
    </message>
    <message>
        <source>Unbalance I</source>
        <translation>電流不平衡</translation>
    </message>
    <message>
        <source>Flicker Pst</source>
        <translation>閃變 Pst</translation>
    </message>
    <message>
        <source>Flicker Plt</source>
        <translation>閃變 Plt</translation>
    </message>
    <message>
        <source>Interharmonics U</source>
        <translation>電壓間諧波</translation>
    </message>
    <message>
        <source>Interharmonics I</source>
        <translation>電流間諧波</translation>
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
        <translation>控制訊號 UR1</translation>
    </message>
    <message>
        <source>Control signals UR2</source>
        <translation>控制訊號 UR2</translation>
    </message>
    <message>
        <source>Transient</source>
        <translation>瞬態</translation>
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
        <translation>功率 Q&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Power S&lt;sub&gt;N&lt;/sub&gt;</source>
        <translation>功率 S&lt;sub&gt;N&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Swells</source>
        <translation>驟升</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>驟降</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>中斷</translation>
    </message>
    <message>
        <source>Energy </source>
        <translation>電能 </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaHistoryProjectionGeneral</name>
    <message>
        <source>Measurements (Standard)</source>
        <translation>測量（標準）</translation>
    </message>
    <message numerus="yes">
        <source>Measurements (Standard) %n</source>
        <translation>
            <numerusform>測量（標準）%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Measurements (User)</source>
        <translation>測量（使用者）</translation>
    </message>
    <message numerus="yes">
        <source>Measurements (User) %n</source>
        <translation>
            <numerusform>測量（使用者）%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message numerus="yes">
        <source>Events %n</source>
        <translation>
            <numerusform>事件 %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waveforms (Standard)</source>
        <translation>波形（標準）</translation>
    </message>
    <message numerus="yes">
        <source>Waveforms (Standard) %n</source>
        <translation>
            <numerusform>波形（標準）%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waveforms (User)</source>
        <translation>波形（使用者）</translation>
    </message>
    <message numerus="yes">
        <source>Waveforms (User) %n</source>
        <translation>
            <numerusform>波形（使用者）%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waveforms (Events)</source>
        <translation>波形（事件）</translation>
    </message>
    <message numerus="yes">
        <source>Waveforms (Events) %n</source>
        <translation>
            <numerusform>波形（事件）%n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaHistoryProjectionMeasurements</name>
    <message>
        <source>Voltage</source>
        <translation>電壓</translation>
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
        <translation>L+ 至 L-</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Crest factor</source>
        <translation>峰值因數</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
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
        <translation>電能</translation>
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
        <translation>諧波</translation>
    </message>
    <message>
        <source>Harmonics phase angles</source>
        <translation>諧波相位角</translation>
    </message>
    <message>
        <source>Harmonics power</source>
        <translation>諧波功率</translation>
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
        <translation>間諧波</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K 係數</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>不平衡</translation>
    </message>
    <message>
        <source>Symmetrical component</source>
        <translation>對稱分量</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>閃變</translation>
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
        <translation>控制訊號</translation>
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
        <translation>溫度</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Oscillograms</source>
        <translation>示波圖</translation>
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
        <translation>配置 %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaLineMeasurementsModel</name>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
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
        <translation>單位</translation>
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
        <translation>單位</translation>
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
        <translation>單位</translation>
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
        <translation>總計</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlPhasorAsymmetryTable</name>
    <message>
        <source>Unit</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>不平衡</translation>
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
        <translation>類型</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>單位</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmstDataRetrievalQTableModel</name>
    <message>
        <source>Recording</source>
        <translation>記錄</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>範圍</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmstDataRetrievalScreenQTableModel</name>
    <message>
        <source>Select</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Screen name</source>
        <translation>畫面名稱</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CpaPlotMeasurement</name>
    <message>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>電壓</translation>
    </message>
    <message>
        <source>Voltage DC</source>
        <translation>直流電壓</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>Current DC</source>
        <translation>直流電流</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>電壓峰值因數</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>電流峰值因數</translation>
    </message>
    <message>
        <source>Voltage unbalance</source>
        <translation>電壓不平衡</translation>
    </message>
    <message>
        <source>Current unbalance</source>
        <translation>電流不平衡</translation>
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
        <translation>電壓諧波</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>電流諧波</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>功率因數</translation>
    </message>
    <message>
        <source>cos(φ)</source>
        <translation>cos(φ)</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>有功功率</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>無功功率</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>視在功率</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>畸變功率</translation>
    </message>
    <message>
        <source>Active energy consumed</source>
        <translation>消耗的有功電能</translation>
    </message>
    <message>
        <source>Active energy supplied</source>
        <translation>輸出的有功電能</translation>
    </message>
    <message>
        <source>Reactive energy consumed</source>
        <translation>消耗的無功電能</translation>
    </message>
    <message>
        <source>Reactive energy supplied</source>
        <translation>輸出的無功電能</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>視在電能</translation>
    </message>
    <message>
        <source>Harmonics phase angles</source>
        <translation>諧波相位角</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>諧波有功功率</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>諧波無功功率</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K 係數</translation>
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
        <translation>電壓間諧波</translation>
    </message>
    <message>
        <source>Current interharmonics</source>
        <translation>電流間諧波</translation>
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
        <translation>溫度</translation>
    </message>
    <message>
        <source>Waveforms</source>
        <translation>波形</translation>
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
        <translation>無功電能 L+</translation>
    </message>
    <message>
        <source>Reactive energy C-</source>
        <translation>無功電能 C-</translation>
    </message>
    <message>
        <source>Reactive energy L-</source>
        <translation>無功電能 L-</translation>
    </message>
    <message>
        <source>Reactive energy C+</source>
        <translation>無功電能 C+</translation>
    </message>
    <message>
        <source>TDD</source>
        <translation>TDD</translation>
    </message>
    <message>
        <source>Positive active power</source>
        <translation>正向有功功率</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CpcTariffMultiZone</name>
    <message>
        <source>Caution! There has been conflict zones %1 period %2 to %3 the days of the week : %4</source>
        <translation>注意！計費時段 %1 在 %2 至 %3 期間存在衝突，星期: %4</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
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
        <translation>全部</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgAggregationCheckPrivate</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Instantaneous</source>
        <translation>瞬時值</translation>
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
        <translation>選擇顏色</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgColorSelector</name>
    <message>
        <source>Select color</source>
        <translation>選擇顏色</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgConfigurationMenu</name>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>電壓</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>Power and energy</source>
        <translation>功率和電能</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>諧波</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>間諧波</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>Configuration No. 1</source>
        <translation>配置 1</translation>
    </message>
    <message>
        <source>Configuration No. 2</source>
        <translation>配置 2</translation>
    </message>
    <message>
        <source>Configuration No. 3</source>
        <translation>配置 3</translation>
    </message>
    <message>
        <source>Configuration No. 4</source>
        <translation>配置 4</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste (Configuration No. %1)</source>
        <translation>貼上（配置 %1）</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>The settings of Configuration No. %1 could not be copied.</source>
        <translation>無法複製配置 %1 的設定。</translation>
    </message>
    <message>
        <source>The copied settings could not be pasted onto Configuration No. %1.</source>
        <translation>無法將複製的設定貼上到配置 %1。</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgConfigurationMenuAnalysis</name>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>電壓</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>Power and energy</source>
        <translation>功率和電能</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>諧波</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>間諧波</translation>
    </message>
    <message>
        <source>Analyzer</source>
        <translation>分析儀</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>記錄設定</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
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
        <translation>時間: %1%2
電壓: %3%4</translation>
    </message>
    <message>
        <source>Previous point</source>
        <translation>上一點</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>下一點</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>新增點</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>刪除點</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>連接類型</translation>
    </message>
    <message>
        <source>Manhattan</source>
        <translation>階梯線</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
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
        <translation>訊號: %1%2
閾值: %3%4</translation>
    </message>
    <message>
        <source>Previous point</source>
        <translation>上一點</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>下一點</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgEventsPreviewPage</name>
    <message>
        <source>Grouped</source>
        <translation>分組</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>分開</translation>
    </message>
    <message>
        <source>[DEVEL] All</source>
        <translation>[DEVEL] 全部</translation>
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
        <translation>幅值/持續時間</translation>
    </message>
    <message>
        <source>ANSI/CBEMA</source>
        <translation>ANSI/CBEMA</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>使用者報告</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgHistoryRange</name>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 分鐘</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 小時</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 天</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 週</translation>
    </message>
    <message>
        <source>weeks: %1 </source>
        <translation>週數: %1 </translation>
    </message>
    <message>
        <source>days: %1 </source>
        <translation>天數: %1 </translation>
    </message>
    <message>
        <source>time: %1 </source>
        <translation>時間: %1 </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgMemoryAllocation</name>
    <message>
        <source>Configuration point memory allocation</source>
        <translation>配置測量點儲存分配</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>總計:</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>可用:</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>空閒:</translation>
    </message>
    <message>
        <source>Configuration
No.</source>
        <translation>配置
編號</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>儲存分配</translation>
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
        <translation>取消</translation>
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
        <translation>空閒</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgStatusBar</name>
    <message>
        <source>Status:</source>
        <translation>狀態:</translation>
    </message>
    <message>
        <source>Analyzer:</source>
        <translation>分析儀:</translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>S/N:</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連接</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已斷開</translation>
    </message>
    <message>
        <source>local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Time data: </source>
        <translation>時間資料: </translation>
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
        <translation>%1 個計費時段</translation>
    </message>
    <message>
        <source>%1 billing zones</source>
        <translation>%1 個計費時段</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTimelineSelectorDate</name>
    <message>
        <source>User</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>Resumption</source>
        <translation>恢復</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>記憶體</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>電池</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>記憶卡</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTimelineSelectorMenu</name>
    <message>
        <source>Configuration No. %1</source>
        <translation>配置 %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTwix</name>
    <message>
        <source>Receive settings</source>
        <translation>接收設定</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Send all
configurations</source>
        <translation>發送全部
配置</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Send selected
configuration</source>
        <translation>發送所選
配置</translation>
    </message>
    <message>
        <source>Analyzer</source>
        <translation>分析儀</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgVScale</name>
    <message>
        <source>Largest zoom</source>
        <translation>最大縮放</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Whole view</source>
        <translation>全局檢視</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgeViewport</name>
    <message>
        <source>Marker: %1</source>
        <translation>游標: %1</translation>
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
        <translation>自由游標</translation>
    </message>
    <message>
        <source>Comparison Mode</source>
        <translation>比較模式</translation>
    </message>
    <message>
        <source>Hide First Harmonic</source>
        <translation>隱藏基波</translation>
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
        <translation>分開顯示曲線</translation>
    </message>
    <message>
        <source>Curve type</source>
        <translation>曲線類型</translation>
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
        <translation>向左旋轉</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>向右旋轉</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrGraphDetailsPrivate</name>
    <message>
        <source>Event data</source>
        <translation>事件資料</translation>
    </message>
    <message>
        <source>Graph data</source>
        <translation>曲線資料</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Time span / Event span</source>
        <translation>時間跨度 / 事件跨度</translation>
    </message>
    <message>
        <source>Time span</source>
        <translation>時間跨度</translation>
    </message>
    <message>
        <source>End</source>
        <translation>結束</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrMarkerContainer</name>
    <message>
        <source>Difference 1-2</source>
        <translation>差值 1-2</translation>
    </message>
    <message>
        <source>Difference 2-3</source>
        <translation>差值 2-3</translation>
    </message>
    <message>
        <source>Difference 1-3</source>
        <translation>差值 1-3</translation>
    </message>
    <message>
        <source>Value %1: </source>
        <translation>值 %1: </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrRangeModifier</name>
    <message>
        <source>Graph scale sets</source>
        <translation>曲線刻度組</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrRangeModifierPrivate</name>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrVerticalRangeChoice</name>
    <message>
        <source>Set scale</source>
        <translation>設定刻度</translation>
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
        <translation>新增</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Alt+Return</source>
        <translation>Alt+Return</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Connect selected</source>
        <translation>連接所選</translation>
    </message>
    <message>
        <source>Connect selected </source>
        <translation>連接所選 </translation>
    </message>
    <message>
        <source>Ctrl+Shift+Return</source>
        <translation>Ctrl+Shift+Return</translation>
    </message>
    <message>
        <source>Certificate of Calibration</source>
        <translation>校準證書</translation>
    </message>
    <message>
        <source>Validity period:</source>
        <translation>有效期:</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 個月</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 個月</translation>
    </message>
    <message>
        <source>18 months</source>
        <translation>18 個月</translation>
    </message>
    <message>
        <source>24 months</source>
        <translation>24 個月</translation>
    </message>
    <message>
        <source>Remind before:</source>
        <translation>提前提醒:</translation>
    </message>
    <message>
        <source>week</source>
        <translation>一週</translation>
    </message>
    <message>
        <source>two weeks</source>
        <translation>兩週</translation>
    </message>
    <message>
        <source>month</source>
        <translation>一個月</translation>
    </message>
    <message>
        <source>Registered devices</source>
        <translation>已登記的裝置</translation>
    </message>
    <message>
        <source>The analyzer database could not be saved: the change is lost when the program ends.</source>
        <translation>無法儲存分析儀資料庫：程式結束時更改將遺失。</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>工具列</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiAnalyzerSettings</name>
    <message>
        <source>Analyzer type</source>
        <translation>分析儀類型</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>儲存分配</translation>
    </message>
    <message>
        <source>GPS synchronization</source>
        <translation>GPS 同步</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiAnalyzerSimple</name>
    <message>
        <source>Analyzer type</source>
        <translation>分析儀類型</translation>
    </message>
    <message>
        <source>GPS synchronization</source>
        <translation>GPS 同步</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiConfiguration</name>
    <message>
        <source>Main settings</source>
        <translation>主設定</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>記錄設定</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>即時模式</translation>
    </message>
    <message>
        <source>Color settings</source>
        <translation>顏色設定</translation>
    </message>
    <message>
        <source>Data analysis</source>
        <translation>資料分析</translation>
    </message>
    <message>
        <source>Report settings</source>
        <translation>報告設定</translation>
    </message>
    <message>
        <source>Media settings</source>
        <translation>介質設定</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>出廠設定</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>載入</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>另存為</translation>
    </message>
    <message>
        <source>AppConfigScreen</source>
        <translation>AppConfigScreen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Ctrl+Enter</source>
        <translation>Ctrl+Enter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>工具列</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiCurrentSettings</name>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiHarmonicsSettings</name>
    <message>
        <source>Voltage</source>
        <translation>電壓</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>附加</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiInterharmonicsSettings</name>
    <message>
        <source>Voltage</source>
        <translation>電壓</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>Control Signals</source>
        <translation>控制訊號</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiPointSettings</name>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>附加</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>記錄</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiPowerSettings</name>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>附加</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>電能</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReport50160</name>
    <message>
        <source>Report according to standard</source>
        <translation>按標準生成報告</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReportEnergyCost</name>
    <message>
        <source>Report energy cost calculator</source>
        <translation>電能費用計算報告</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReportSummarize</name>
    <message>
        <source>Table Summary</source>
        <translation>表格摘要</translation>
    </message>
    <message>
        <source>Number of parameters:</source>
        <translation>參數數量:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReportUser</name>
    <message>
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Included data </source>
        <translation>包含的資料 </translation>
    </message>
    <message>
        <source>From:</source>
        <translation>從:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>至:</translation>
    </message>
    <message>
        <source>Span:</source>
        <translation>跨度:</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>使用者報告</translation>
    </message>
    <message>
        <source>Number of samples:</source>
        <translation>取樣數:</translation>
    </message>
    <message>
        <source>Number of measurements:</source>
        <translation>測量數:</translation>
    </message>
    <message>
        <source>Number of events:</source>
        <translation>事件數:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時間:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiStandardSettings</name>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiStatus</name>
    <message>
        <source>Disconnected</source>
        <translation>已斷開</translation>
    </message>
    <message>
        <source>Recording running</source>
        <translation>正在記錄</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>記錄已停止</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>START</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>時間</translation>
    </message>
    <message>
        <source> (%1 used)</source>
        <translation> (已用 %1)</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Memory available for
Configuration No.</source>
        <translation>可用儲存空間
配置號</translation>
    </message>
    <message>
        <source>Memory available for
Configuration No. %1</source>
        <translation>可用儲存空間
配置 %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiVoltageSettings</name>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>附加</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwmAnalysisGeneralContextMenu</name>
    <message>
        <source>Column width auto-adjustment</source>
        <translation>自動調整欄寬</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwmMeasurmentsPreviewContextMenu</name>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwpTableHarmonics</name>
    <message>
        <source>Harmonic values</source>
        <translation>諧波值</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwpTableInterharmonics</name>
    <message>
        <source>Harmonic values</source>
        <translation>諧波值</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwpTableMeasurements</name>
    <message>
        <source>Voltage</source>
        <translation>電壓</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>電能</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>係數</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>不平衡</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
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
        <translation>電壓</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>cos(φ)</source>
        <translation>cos(φ)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsAnalysis</name>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Analysis %1[%2] %3 %4</source>
        <translation>分析 %1[%2] %3 %4</translation>
    </message>
    <message>
        <source>Configuration No.</source>
        <translation>配置號</translation>
    </message>
    <message>
        <source>These screenshots could not be saved in %1:</source>
        <translation>以下螢幕擷圖無法儲存到 %1:</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>螢幕擷圖</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsAnalyzerBase</name>
    <message>
        <source>Analyzer database</source>
        <translation>分析儀資料庫</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsAnalyzerSettings</name>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Analyzer settings</source>
        <translation>分析儀設定</translation>
    </message>
    <message>
        <source>Time and
Security</source>
        <translation>時間和
安全</translation>
    </message>
    <message>
        <source>Probes
Phase</source>
        <translation>探頭
相位</translation>
    </message>
    <message>
        <source>Wireless
Communication</source>
        <translation>無線
通訊</translation>
    </message>
    <message>
        <source>Serial
Communication</source>
        <translation>序列
通訊</translation>
    </message>
    <message>
        <source>Additional
Settings</source>
        <translation>附加
設定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsConfig</name>
    <message>
        <source>Program settings</source>
        <translation>程式設定</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsLiveMode</name>
    <message>
        <source>Waveforms</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>Timeplots</source>
        <translation>時間曲線圖</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>測量</translation>
    </message>
    <message>
        <source>Phasors</source>
        <translation>相量</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>諧波</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>間諧波</translation>
    </message>
    <message>
        <source>Configuration No.</source>
        <translation>配置號</translation>
    </message>
    <message>
        <source>Configuration No. %1</source>
        <translation>配置號 %1</translation>
    </message>
    <message>
        <source>Live mode: %1</source>
        <translation>即時模式: %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsMain</name>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Vantrel-manual-GB.pdf</source>
        <translation>Vantrel-manual-GB.pdf</translation>
    </message>
    <message>
        <source>The manual was not found:</source>
        <translation>未找到手冊:</translation>
    </message>
    <message>
        <source>The manual could not be opened:</source>
        <translation>無法開啟手冊:</translation>
    </message>
    <message>
        <source>Standard settings update</source>
        <translation>標準設定更新</translation>
    </message>
    <message>
        <source>Updated default standard settings:</source>
        <translation>已更新的預設標準設定:</translation>
    </message>
    <message>
        <source>Cannot access firmware directory</source>
        <translation>無法存取韌體目錄</translation>
    </message>
    <message>
        <source>ONLINE_UPDATES</source>
        <translation>線上更新</translation>
    </message>
    <message>
        <source>UPDATE_NOT_NEEDED</source>
        <translation>您已安裝最新版本的程式。</translation>
    </message>
    <message>
        <source>UPDATE_FAILED</source>
        <translation>程式更新失敗。</translation>
    </message>
    <message>
        <source>UPDATE_NOT_CONNECTED</source>
        <translation>無法存取更新伺服器。請檢查 Internet 連接。</translation>
    </message>
    <message>
        <source>The advanced recording settings are not saved.</source>
        <translation>進階記錄設定尚未儲存。</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsPlot</name>
    <message>
        <source>Plot</source>
        <translation>曲線圖</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsRecordingSettings</name>
    <message>
        <source>Advanced recording settings [%1]%2</source>
        <translation>進階記錄設定 [%1]%2</translation>
    </message>
    <message>
        <source>Advanced recording settings%1</source>
        <translation>進階記錄設定%1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsReport</name>
    <message>
        <source>Report</source>
        <translation>報告</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsStatus</name>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvAnalysis</name>
    <message>
        <source>Save as</source>
        <translation>另存為</translation>
    </message>
    <message>
        <source>The analysis could not be saved as %1.</source>
        <translation>無法將分析另存為 %1。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvAnalyzerGps</name>
    <message>
        <source>Time resynchronisation threshold</source>
        <translation>時間重新同步閾值</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Resynchronisation factor</source>
        <translation>重新同步係數</translation>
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
        <translation>分配</translation>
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
        <translation>配置號</translation>
    </message>
    <message>
        <source>Memory space utilization</source>
        <translation>儲存空間使用情況</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Delete data after reading</source>
        <translation>讀取後刪除資料</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>讀取資料</translation>
    </message>
    <message>
        <source>Note: 
Some functions in simulators are presented in considerable simplifications. 
The check boxes above are fully configurable only if you are connected to a real power quality analyzer. 
In simulator mode measurement points will be downloaded all together.</source>
        <translation>注意: 
模擬器中的部分功能作了較大簡化。
只有連接到真實的電能質量分析儀時，上方的核取方塊才可完全配置。
在模擬器模式下，所有測量點將一起下載。</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvGeneralPreview</name>
    <message>
        <source>Write time:</source>
        <translation>寫入時間:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>來源:</translation>
    </message>
    <message>
        <source>Waveform: </source>
        <translation>波形: </translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>電壓</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>Begin:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>結束:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>週期:</translation>
    </message>
    <message>
        <source>Threshold value:</source>
        <translation>閾值:</translation>
    </message>
    <message>
        <source>Extreme value:</source>
        <translation>極值:</translation>
    </message>
    <message>
        <source>Average value:</source>
        <translation>平均值:</translation>
    </message>
    <message>
        <source>Event type: </source>
        <translation>事件類型: </translation>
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
        <translation>係數</translation>
    </message>
    <message>
        <source>Hide first harmonic</source>
        <translation>隱藏基波</translation>
    </message>
    <message>
        <source>Alt+Shift+1</source>
        <translation>Alt+Shift+1</translation>
    </message>
    <message>
        <source>Voltage limits</source>
        <translation>電壓限值</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Hold first harmonic</source>
        <translation>保持基波</translation>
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
        <translation>電流 THD</translation>
    </message>
    <message>
        <source>Current harmonics amplitudes</source>
        <translation>電流諧波幅值</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits (relative to the fundamental)</source>
        <translation>諧波幅值限值（相對於基波）</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits</source>
        <translation>諧波幅值限值</translation>
    </message>
    <message>
        <source>Max [A]</source>
        <translation>最大 [A]</translation>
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
        <translation>電壓 THD</translation>
    </message>
    <message>
        <source>Voltage harmonics amplitudes</source>
        <translation>電壓諧波幅值</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits (relative to the fundamental)</source>
        <translation>諧波幅值限值（相對於基波）</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits</source>
        <translation>諧波幅值限值</translation>
    </message>
    <message>
        <source>Max [V]</source>
        <translation>最大 [V]</translation>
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
        <translation>偵測到空檔案。</translation>
    </message>
    <message>
        <source>Invalid data records detected (%1%2).</source>
        <translation>偵測到無效的資料記錄 (%1%2)。</translation>
    </message>
    <message>
        <source>Press OK button to skip invalid data and proceed to data analysis.</source>
        <translation>按“確定”按鈕跳過無效資料並繼續進行資料分析。</translation>
    </message>
    <message>
        <source>%1 aggregate records of %2 bytes do not match the lengths the recording's settings give (%3): their values were not imported.</source>
        <translation>%1 條長度為 %2 位元組的聚合記錄與記錄設定給出的長度 (%3) 不符：其數值未匯入。</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvImportVtl10</name>
    <message>
        <source>Importing data from legacy file format</source>
        <translation>正在從舊版檔案格式匯入資料</translation>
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
        <translation>電流 TID</translation>
    </message>
    <message>
        <source>Current interharmonics amplitudes</source>
        <translation>電流間諧波幅值</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits (relative to the fundamental)</source>
        <translation>間諧波幅值限值（相對於基波）</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits</source>
        <translation>間諧波幅值限值</translation>
    </message>
    <message>
        <source>Max [A]</source>
        <translation>最大 [A]</translation>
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
        <translation>電壓 TID</translation>
    </message>
    <message>
        <source>Voltage interharmonics amplitudes</source>
        <translation>電壓間諧波幅值</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits (relative to the fundamental)</source>
        <translation>間諧波幅值限值（相對於基波）</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits</source>
        <translation>間諧波幅值限值</translation>
    </message>
    <message>
        <source>Max [V]</source>
        <translation>最大 [V]</translation>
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
        <translation>參數配置</translation>
    </message>
    <message>
        <source>THD relative to</source>
        <translation>THD 相對於</translation>
    </message>
    <message>
        <source>Fundamental</source>
        <translation>基波</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>有效值</translation>
    </message>
    <message>
        <source>Energy display</source>
        <translation>電能顯示</translation>
    </message>
    <message>
        <source>Total energy</source>
        <translation>總電能</translation>
    </message>
    <message>
        <source>Session energy</source>
        <translation>本次會話電能</translation>
    </message>
    <message>
        <source>Energy cost calculator</source>
        <translation>電能費用計算器</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvMeasurementsPreview</name>
    <message>
        <source>Auto (%1) A</source>
        <translation>自動 (%1) A</translation>
    </message>
    <message>
        <source>Time plot</source>
        <translation>時間曲線圖</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>諧波</translation>
    </message>
    <message>
        <source>Alt+H</source>
        <translation>Alt+H</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>間諧波</translation>
    </message>
    <message>
        <source>Alt+I</source>
        <translation>Alt+I</translation>
    </message>
    <message>
        <source>Report according to standard</source>
        <translation>按標準生成報告</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>CSV report</source>
        <translation>CSV 報告</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>使用者報告</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>Energy cost report</source>
        <translation>電能費用報告</translation>
    </message>
    <message>
        <source>Alt+Y</source>
        <translation>Alt+Y</translation>
    </message>
    <message>
        <source>Quick summary</source>
        <translation>快速摘要</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>Graphical Summary</source>
        <translation>圖形摘要</translation>
    </message>
    <message>
        <source>Not enough data.</source>
        <translation>資料不足。</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvMeasurementsPreviewReport50160</name>
    <message>
        <source>Values of limits not specified in the regulation have been adopted from the regulation for medium voltages.</source>
        <translation>法規中未規定的限值採用了中壓法規中的值。</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvMeasurementsPreviewReportUser</name>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>無法將報告另存為 %1。</translation>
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
        <translation>不可用</translation>
    </message>
    <message>
        <source>CANNOT_DETERMINE</source>
        <translation>無法確定</translation>
    </message>
    <message>
        <source>CORRECT</source>
        <translation>正確</translation>
    </message>
    <message>
        <source>INCORRECT</source>
        <translation>不正確</translation>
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
        <translation>頻率</translation>
    </message>
    <message>
        <source>Probes setup</source>
        <translation>探頭設定</translation>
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
        <translation>電流互感器</translation>
    </message>
    <message>
        <source>Voltage transducers</source>
        <translation>電壓互感器</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source> max = </source>
        <translation> 最大 = </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvPointAdditional</name>
    <message>
        <source>Waveforms</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>RMS 1/2</source>
        <translation>RMS 1/2</translation>
    </message>
    <message>
        <source>Recording time:</source>
        <translation>記錄時間:</translation>
    </message>
    <message>
        <source>Pretrigger time:</source>
        <translation>預觸發時間:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Log external temperature</source>
        <translation>記錄外部溫度</translation>
    </message>
    <message>
        <source>Control signals</source>
        <translation>控制訊號</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvR57DataRetrieval</name>
    <message>
        <source>List</source>
        <translation>清單</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>讀取資料</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvR57DataRetrievalScreen</name>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>List</source>
        <translation>清單</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>讀取資料</translation>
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
        <translation>無法將記錄另存為 %1。</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存為</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasAdditional</name>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Heater</source>
        <translation>加熱器</translation>
    </message>
    <message>
        <source>Heater enabled</source>
        <translation>加熱器已啟用</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasClamps</name>
    <message>
        <source>Probes setup</source>
        <translation>探頭設定</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>(Auto)</source>
        <translation>（自動）</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>(from settings)</source>
        <translation>（來自設定）</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasSerial</name>
    <message>
        <source>Parity:</source>
        <translation>同位檢查:</translation>
    </message>
    <message>
        <source>Baudrates:</source>
        <translation>鮑率:</translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation>流量控制:</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>停止位元:</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬體</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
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
        <translation>GPS 訊號</translation>
    </message>
    <message>
        <source>NO SIGNAL</source>
        <translation>無訊號</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日期和時間</translation>
    </message>
    <message>
        <source>Date and time in analyzer:</source>
        <translation>分析儀中的日期和時間:</translation>
    </message>
    <message>
        <source>Time zone in analyzer:</source>
        <translation>分析儀中的時區:</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>夏令時間</translation>
    </message>
    <message>
        <source>Date and time in PC:</source>
        <translation>PC 中的日期和時間:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Security settings</source>
        <translation>安全設定</translation>
    </message>
    <message>
        <source>Keyboard lock</source>
        <translation>鍵盤鎖</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Anti-theft function</source>
        <translation>防盜功能</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>睡眠模式</translation>
    </message>
    <message>
        <source>Edit keyboard lock</source>
        <translation>編輯鍵盤鎖</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Keyboard code mismatch</source>
        <translation>鍵盤代碼不一致</translation>
    </message>
    <message>
        <source>Invalid keyboard code</source>
        <translation>鍵盤代碼無效</translation>
    </message>
    <message>
        <source>YES (%1%2%3)</source>
        <translation>是 (%1%2%3)</translation>
    </message>
    <message>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasWireless</name>
    <message>
        <source>Wireless modules</source>
        <translation>無線模組</translation>
    </message>
    <message>
        <source>SMS Alerts</source>
        <translation>短訊報警</translation>
    </message>
    <message>
        <source>XR-9 Communication enabled</source>
        <translation>已啟用 XR-9 通訊</translation>
    </message>
    <message>
        <source>GSM Communication enabled</source>
        <translation>已啟用 GSM 通訊</translation>
    </message>
    <message>
        <source>WiFi Communication enabled</source>
        <translation>已啟用 WiFi 通訊</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>發送</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwwHarmonics</name>
    <message>
        <source>Voltage, current</source>
        <translation>電壓、電流</translation>
    </message>
    <message>
        <source>Harmonics power</source>
        <translation>諧波功率</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>測量</translation>
    </message>
    <message>
        <source>THD and harmonics
values relative to</source>
        <translation>THD 和諧波
值相對於</translation>
    </message>
    <message>
        <source>Fundamental</source>
        <translation>基波</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>有效值</translation>
    </message>
    <message>
        <source>Harmonics values unit</source>
        <translation>諧波值單位</translation>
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
        <translation>參數</translation>
    </message>
    <message>
        <source>TID and interharmonics
values relative to</source>
        <translation>TID 和間諧波
值相對於</translation>
    </message>
    <message>
        <source>Fundamental</source>
        <translation>基波</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>有效值</translation>
    </message>
    <message>
        <source>Interharmonics values unit</source>
        <translation>間諧波值單位</translation>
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
        <translation>電壓</translation>
    </message>
    <message>
        <source>Voltages and currents</source>
        <translation>電壓和電流</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Powers and harmonics</source>
        <translation>功率和諧波</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15IegProgress</name>
    <message>
        <source>Loading</source>
        <translation>正在載入</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>正在儲存</translation>
    </message>
    <message>
        <source>Generating</source>
        <translation>正在生成</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>正在處理</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>正在格式化</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>正在發送</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>正在列印</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>正在匯入</translation>
    </message>
    <message>
        <source>Listing recordings</source>
        <translation>正在列出記錄</translation>
    </message>
    <message>
        <source>TDD calculation</source>
        <translation>TDD 計算</translation>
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
        <translation>序列埠</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>SD card</source>
        <translation>SD 卡</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>error</source>
        <translation>錯誤</translation>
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
        <translation>儲存</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>無法將報告另存為 %1。</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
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
        <translation>列印</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>工具列</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15IwvHarmonicsInterharmonics</name>
    <message>
        <source>Log events</source>
        <translation>記錄事件</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>THD calculated from</source>
        <translation>THD 計算依據</translation>
    </message>
    <message>
        <source>Current TDD</source>
        <translation>電流 TDD</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>50 harmonics</source>
        <translation>50 次諧波</translation>
    </message>
    <message>
        <source>40 harmonics</source>
        <translation>40 次諧波</translation>
    </message>
    <message>
        <source>Max [%]</source>
        <translation>最大 [%]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15IwvLivemode</name>
    <message>
        <source>Voltage</source>
        <translation>電壓</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>Set scale according to nominal</source>
        <translation>按標稱值設定刻度</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>Set scale automatically</source>
        <translation>自動設定刻度</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Set scale according to probes range</source>
        <translation>按探頭量程設定刻度</translation>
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
        <translation>版權所有 © Vantrel</translation>
    </message>
    <message>
        <source>WEBSITE</source>
        <translation>網站</translation>
    </message>
    <message>
        <source>EMAIL</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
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
        <translation>所選事件</translation>
    </message>
</context>
<context>
    <name>Vtl15CdeEraseData</name>
    <message>
        <source>Remove data</source>
        <translation>刪除資料</translation>
    </message>
    <message>
        <source>Format card</source>
        <translation>格式化記憶卡</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Configuration No.</source>
        <translation>配置號</translation>
    </message>
    <message>
        <source>Memory space utilization</source>
        <translation>儲存空間使用情況</translation>
    </message>
    <message>
        <source>Data size</source>
        <translation>資料大小</translation>
    </message>
    <message>
        <source>Data removal</source>
        <translation>資料刪除</translation>
    </message>
    <message>
        <source>Card formatting</source>
        <translation>記憶卡格式化</translation>
    </message>
    <message>
        <source>Card formatting in progress. Please wait.</source>
        <translation>正在格式化記憶卡，請稍候。</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysis</name>
    <message>
        <source>Graph colors</source>
        <translation>曲線顏色</translation>
    </message>
    <message>
        <source>General colors</source>
        <translation>一般顏色</translation>
    </message>
    <message>
        <source>Measurements colors</source>
        <translation>測量顏色</translation>
    </message>
    <message>
        <source>Events colors</source>
        <translation>事件顏色</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>線寬</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>電壓</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>電壓峰值因數</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>電流峰值因數</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>有功功率</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>無功功率</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>視在功率</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>畸變功率</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>功率因數</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Active energy</source>
        <translation>有功電能</translation>
    </message>
    <message>
        <source>Reactive energy</source>
        <translation>無功電能</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>視在電能</translation>
    </message>
    <message>
        <source>Voltage harmonics</source>
        <translation>電壓諧波</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>電流諧波</translation>
    </message>
    <message>
        <source>Phase angles between voltage and current harmonics</source>
        <translation>電壓與電流諧波之間的相位角</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>諧波有功功率</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>諧波無功功率</translation>
    </message>
    <message>
        <source>Voltage DC component</source>
        <translation>電壓直流分量</translation>
    </message>
    <message>
        <source>Current DC component</source>
        <translation>電流直流分量</translation>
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
        <translation>K 係數</translation>
    </message>
    <message>
        <source>Voltage unbalance and symetrical components</source>
        <translation>電壓不平衡和對稱分量</translation>
    </message>
    <message>
        <source>Current unbalance and symetrucal components</source>
        <translation>電流不平衡和對稱分量</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>短時閃變嚴重度 Pst</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>長時閃變嚴重度 Plt</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>曲線</translation>
    </message>
    <message>
        <source>Color settings</source>
        <translation>顏色設定</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisEvents</name>
    <message>
        <source>Swells</source>
        <translation>驟升</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>驟降</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>中斷</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>電壓峰值因數</translation>
    </message>
    <message>
        <source>Voltage unbalance</source>
        <translation>電壓不平衡</translation>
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
        <translation>頻率</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>電流峰值因數</translation>
    </message>
    <message>
        <source>Current unbalance</source>
        <translation>電流不平衡</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K 係數</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>功率因數</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>有功功率</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>無功功率</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>視在功率</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>畸變功率</translation>
    </message>
    <message>
        <source>Active energy</source>
        <translation>有功電能</translation>
    </message>
    <message>
        <source>Reactive energy</source>
        <translation>無功電能</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>視在電能</translation>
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
        <translation>電壓諧波</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>電流諧波</translation>
    </message>
    <message>
        <source>Rapid voltage changes</source>
        <translation>快速電壓變化</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisGeneral</name>
    <message>
        <source>Measurements</source>
        <translation>測量</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Waveforms</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisMeasurements</name>
    <message>
        <source>Colors</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>選擇顏色</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisPlot</name>
    <message>
        <source>Voltage</source>
        <translation>電壓</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>電壓峰值因數</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>電流峰值因數</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>有功功率</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>無功功率</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>視在功率</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>畸變功率</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>功率因數</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Active energy</source>
        <translation>有功電能</translation>
    </message>
    <message>
        <source>Reactive energy</source>
        <translation>無功電能</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>視在電能</translation>
    </message>
    <message>
        <source>Voltage harmonics</source>
        <translation>電壓諧波</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>電流諧波</translation>
    </message>
    <message>
        <source>Phase angles between voltage and current harmonics</source>
        <translation>電壓與電流諧波之間的相位角</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>諧波有功功率</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>諧波無功功率</translation>
    </message>
    <message>
        <source>Voltage DC component</source>
        <translation>電壓直流分量</translation>
    </message>
    <message>
        <source>Current DC component</source>
        <translation>電流直流分量</translation>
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
        <translation>K 係數</translation>
    </message>
    <message>
        <source>Voltage unbalance and symetrical components</source>
        <translation>電壓不平衡和對稱分量</translation>
    </message>
    <message>
        <source>Current unbalance and symetrical components</source>
        <translation>電流不平衡和對稱分量</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>短時閃變嚴重度 Pst</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>長時閃變嚴重度 Plt</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>曲線</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>格線</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculator</name>
    <message>
        <source>Currency symbol</source>
        <translation>貨幣符號</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>簡稱</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculatorAnnual</name>
    <message>
        <source>Annual rates</source>
        <translation>年度費率</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculatorMultiZone</name>
    <message>
        <source>Settings Conflicts</source>
        <translation>設定衝突</translation>
    </message>
    <message>
        <source>Multi-zone rate</source>
        <translation>多時段費率</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculatorSingleZone</name>
    <message>
        <source>Single-zone rate</source>
        <translation>單一費率</translation>
    </message>
    <message>
        <source>Tariff name</source>
        <translation>電價名稱</translation>
    </message>
    <message>
        <source>Billing zones</source>
        <translation>計費時段</translation>
    </message>
    <message>
        <source>Mon-Sun 01.01-31.12</source>
        <translation>週一至週日 01.01-31.12</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfHarmonics</name>
    <message>
        <source>Voltage</source>
        <translation>電壓</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>電流</translation>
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
        <translation>K 係數</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>諧波有功功率</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>諧波無功功率</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>格線</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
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
        <translation>可見性</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活動</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>啟用</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfInterharmonics</name>
    <message>
        <source>Voltage</source>
        <translation>電壓</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>格線</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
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
        <translation>可見性</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活動</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>啟用</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfLiveMode</name>
    <message>
        <source>Waveforms</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>Time plots</source>
        <translation>時間曲線圖</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>測量</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>相量</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>諧波</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>間諧波</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>即時模式</translation>
    </message>
    <message>
        <source>Live mode settings</source>
        <translation>即時模式設定</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfMeasurements</name>
    <message>
        <source>Visible</source>
        <translation>可見</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>電壓</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>電能</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>係數</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>不平衡</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>測量</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>可見性</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>顏色</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfNormDefault</name>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
    </message>
    <message>
        <source>Default standard selection</source>
        <translation>預設標準選擇</translation>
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
        <translation>電壓</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>格線</translation>
    </message>
    <message>
        <source>Phasors</source>
        <translation>相量</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>可見性</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>顏色</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfSettings</name>
    <message>
        <source>Recording default settings</source>
        <translation>記錄預設設定</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfSettingsAnalyzer</name>
    <message>
        <source>Analyzer type</source>
        <translation>分析儀類型</translation>
    </message>
    <message>
        <source>From file</source>
        <translation>來自檔案</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>檔案路徑</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfTimeplot</name>
    <message>
        <source>Timeplot</source>
        <translation>時間曲線圖</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>電壓</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>格線</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>可見性</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>顏色</translation>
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
        <translation>波形</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>可見性</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>顏色</translation>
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
        <translation>電壓</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>格線</translation>
    </message>
</context>
<context>
    <name>Vtl15CeoSingleEventFormater</name>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>&gt; 100 years</source>
        <translation>&gt; 100 年</translation>
    </message>
    <message>
        <source>%1y </source>
        <translation>%1年 </translation>
    </message>
    <message>
        <source>%1M </source>
        <translation>%1個月 </translation>
    </message>
</context>
<context>
    <name>Vtl15CetfTariffFormater</name>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Morning peak tariff</source>
        <translation>早高峰電價</translation>
    </message>
    <message>
        <source>Evening peak tariff</source>
        <translation>晚高峰電價</translation>
    </message>
    <message>
        <source>Off-peak/night tariff</source>
        <translation>低谷/夜間電價</translation>
    </message>
    <message>
        <source>Hour rate</source>
        <translation>小時費率</translation>
    </message>
    <message>
        <source>January</source>
        <translation>一月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>二月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>三月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>四月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>五月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>六月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>七月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>八月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>九月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>十月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>十一月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>十二月</translation>
    </message>
</context>
<context>
    <name>Vtl15CetfTariffsCurrencyFormater</name>
    <message>
        <source>thous.</source>
        <translation>千</translation>
    </message>
    <message>
        <source>mln</source>
        <translation>百萬</translation>
    </message>
    <message>
        <source>bl</source>
        <translation>十億</translation>
    </message>
    <message>
        <source>Cost %1</source>
        <translation>費用 %1</translation>
    </message>
</context>
<context>
    <name>Vtl15CmgrVerticalCommonRange</name>
    <message>
        <source>All %1</source>
        <translation>全部 %1</translation>
    </message>
</context>
<context>
    <name>Vtl15CmxnDefaultModel</name>
    <message>
        <source>Set
as default</source>
        <translation>設為
預設</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>區域</translation>
    </message>
    <message>
        <source>Restore
default
values</source>
        <translation>恢復
預設
值</translation>
    </message>
    <message>
        <source>Name of standard</source>
        <translation>標準名稱</translation>
    </message>
    <message>
        <source>RESTORE</source>
        <translation>恢復</translation>
    </message>
</context>
<context>
    <name>Vtl15CplStatusData</name>
    <message>
        <source>Unknown state</source>
        <translation>未知狀態</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>記錄已停止</translation>
    </message>
    <message>
        <source>Logging in progress</source>
        <translation>正在記錄</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式化</translation>
    </message>
    <message>
        <source>No memory card</source>
        <translation>無記憶卡</translation>
    </message>
    <message>
        <source>Memory card failure</source>
        <translation>記憶卡故障</translation>
    </message>
    <message>
        <source>Waiting for PIN</source>
        <translation>等待輸入 PIN</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>正在更新</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>不可用</translation>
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
        <translation>事件資訊</translation>
    </message>
    <message>
        <source>Set as marker in events</source>
        <translation>設為事件中的游標</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgArrow</name>
    <message>
        <source>Select event or waveform</source>
        <translation>選擇事件或波形</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgBook</name>
    <message>
        <source>No data to view</source>
        <translation>無可檢視的資料</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgControlSignals</name>
    <message>
        <source>Control signals</source>
        <translation>控制訊號</translation>
    </message>
    <message>
        <source>Recording time:</source>
        <translation>記錄時間:</translation>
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
        <translation>頻率</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>記錄事件</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>閾值</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgCurveEditorBar</name>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>電壓</translation>
    </message>
    <message>
        <source>Reset plot</source>
        <translation>重設曲線圖</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDataRetrievalScreenTableModel</name>
    <message>
        <source>Selected events</source>
        <translation>所選事件</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDataRetrievalTableModel</name>
    <message>
        <source>Selected events</source>
        <translation>所選事件</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDateTimeInterval</name>
    <message>
        <source>Period</source>
        <translation>週期</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>跨度</translation>
    </message>
    <message>
        <source>Estimated memory usage</source>
        <translation>預計記憶體用量</translation>
    </message>
    <message>
        <source>Total time span</source>
        <translation>總時間跨度</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDayAndMonthFromTo</name>
    <message>
        <source>From</source>
        <translation>從</translation>
    </message>
    <message>
        <source>To</source>
        <translation>至</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgEventsPreviewPage</name>
    <message>
        <source>Show polyphase events</source>
        <translation>顯示多相事件</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgEventsPreviewToolbox</name>
    <message>
        <source>Reports and plots</source>
        <translation>報告和曲線圖</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>報告</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>曲線圖</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>在新視窗中開啟</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgHistorySelector</name>
    <message>
        <source>Analysis results</source>
        <translation>分析結果</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Alt+G</source>
        <translation>Alt+G</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>測量</translation>
    </message>
    <message>
        <source>Alt+M</source>
        <translation>Alt+M</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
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
        <translation>週一至週日</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTariffCalculatorTable</name>
    <message>
        <source>Tariff calculator</source>
        <translation>電價計算器</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>Consumption in session</source>
        <translation>本次會話用電量</translation>
    </message>
    <message>
        <source>Cost in session</source>
        <translation>本次會話費用</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTariffEditWithName</name>
    <message>
        <source>Tariff name</source>
        <translation>電價名稱</translation>
    </message>
    <message>
        <source>Number of billing zones</source>
        <translation>計費時段數</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTimeFromTo</name>
    <message>
        <source>Morning peak</source>
        <translation>早高峰</translation>
    </message>
    <message>
        <source>Evening peak</source>
        <translation>晚高峰</translation>
    </message>
    <message>
        <source>From</source>
        <translation>從</translation>
    </message>
    <message>
        <source>To</source>
        <translation>至</translation>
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
        <translation>配置 1</translation>
    </message>
    <message>
        <source>Configuration No. 2</source>
        <translation>配置 2</translation>
    </message>
    <message>
        <source>Configuration No. 3</source>
        <translation>配置 3</translation>
    </message>
    <message>
        <source>Configuration No. 4</source>
        <translation>配置 4</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTransientsCharts</name>
    <message>
        <source>Recording time:</source>
        <translation>記錄時間:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Pretrigger time:</source>
        <translation>預觸發時間:</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTransientsVoltage</name>
    <message>
        <source>Transients</source>
        <translation>瞬態</translation>
    </message>
    <message>
        <source>Log events (transients)</source>
        <translation>記錄事件（瞬態）</translation>
    </message>
    <message>
        <source>Sampling frequency</source>
        <translation>取樣頻率</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Threshold (V&lt;sub&gt;p-p&lt;/sub&gt;)</source>
        <translation>閾值 (V&lt;sub&gt;p-p&lt;/sub&gt;)</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Log waveforms and transient charts</source>
        <translation>記錄波形和瞬態波形圖</translation>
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
        <translation>相選擇</translation>
    </message>
</context>
<context>
    <name>Vtl15CwiPlot</name>
    <message>
        <source>Set mark</source>
        <translation>設定標註</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Export to csv</source>
        <translation>匯出為 CSV</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>The plotted lines have different numbers of samples: nothing was exported.</source>
        <translation>所繪曲線的取樣數不同：未匯出任何資料。</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>無法寫入 CSV 檔案。</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>工具列</translation>
    </message>
</context>
<context>
    <name>Vtl15CwiStatus</name>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Analyzer info</source>
        <translation>分析儀資訊</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>分析儀類型</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列號</translation>
    </message>
    <message>
        <source>Location
coordinates</source>
        <translation>位置
座標</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Charging state</source>
        <translation>充電狀態</translation>
    </message>
    <message>
        <source>Power source</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>軟體版本</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>硬體版本</translation>
    </message>
    <message>
        <source>Recording info</source>
        <translation>記錄資訊</translation>
    </message>
    <message>
        <source>Analyzer status</source>
        <translation>分析儀狀態</translation>
    </message>
    <message>
        <source>Configuration 
number</source>
        <translation>配置
編號</translation>
    </message>
    <message>
        <source>Memory available for
Configuration No.</source>
        <translation>可用儲存空間
配置號</translation>
    </message>
    <message>
        <source>Estimated
recording time</source>
        <translation>預計
記錄時間</translation>
    </message>
    <message>
        <source>Detected events</source>
        <translation>偵測到的事件</translation>
    </message>
    <message>
        <source>START</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>持續時間</translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation>目前配置</translation>
    </message>
    <message>
        <source>Recording control</source>
        <translation>記錄控制</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>Vtl15CwsMain</name>
    <message>
        <source>French</source>
        <translation>法語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙語</translation>
    </message>
    <message>
        <source>Portuguese / Brazil</source>
        <translation>葡萄牙語 / 巴西</translation>
    </message>
    <message>
        <source>Startup window</source>
        <translation>啟動視窗</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存為</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>螢幕擷圖</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>斷開連接</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>即時模式</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>記錄設定</translation>
    </message>
    <message>
        <source>Analyzer settings</source>
        <translation>分析儀設定</translation>
    </message>
    <message>
        <source>Data removal</source>
        <translation>資料刪除</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Program settings</source>
        <translation>程式設定</translation>
    </message>
    <message>
        <source>Analyzer database</source>
        <translation>分析儀資料庫</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>On-line update</source>
        <translation>線上更新</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>全部關閉</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>並排顯示</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>重疊顯示</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Analyzer</source>
        <translation>分析儀</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具列</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvAnalysis</name>
    <message>
        <source>The file could not be created there.</source>
        <translation>無法在該位置建立檔案。</translation>
    </message>
    <message>
        <source>The analysis archive could not be read.</source>
        <translation>無法讀取分析存檔。</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>無法完整寫入檔案。</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvAnalyzerType</name>
    <message>
        <source>Analyzer type</source>
        <translation>分析儀類型</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvControlSignalsBoxes</name>
    <message>
        <source>Control Signal UR1</source>
        <translation>控制訊號 UR1</translation>
    </message>
    <message>
        <source>Control Signal UR2</source>
        <translation>控制訊號 UR2</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvCurrent</name>
    <message>
        <source>Phase current</source>
        <translation>相電流</translation>
    </message>
    <message>
        <source>Crest factor</source>
        <translation>峰值因數</translation>
    </message>
    <message>
        <source>Unbalance and symmetrical components </source>
        <translation>不平衡和對稱分量 </translation>
    </message>
    <message>
        <source>Phase current DC</source>
        <translation>相電流直流分量</translation>
    </message>
    <message>
        <source>Log waveforms after each averaging period</source>
        <translation>每個平均週期後記錄波形</translation>
    </message>
    <message>
        <source>Min/Max calculation period:</source>
        <translation>最小/最大值計算週期:</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>記錄事件</translation>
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
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Log waveforms and RMS 1/2</source>
        <translation>記錄波形和 RMS 1/2</translation>
    </message>
    <message>
        <source>Log waveforms</source>
        <translation>記錄波形</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvEventsPreview</name>
    <message>
        <source>Show data</source>
        <translation>顯示資料</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>點</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>游標</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvHarmonicsAdditional</name>
    <message>
        <source>K-factor</source>
        <translation>K 係數</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>記錄事件</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Phase angles between voltage and current harmonics</source>
        <translation>電壓與電流諧波之間的相位角</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>諧波有功功率</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>諧波無功功率</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvImportDatabaseData</name>
    <message>
        <source>Importing data</source>
        <translation>正在匯入資料</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvMeasurementsPreview</name>
    <message>
        <source>kilo</source>
        <translation>千</translation>
    </message>
    <message>
        <source>mega</source>
        <translation>兆</translation>
    </message>
    <message>
        <source>giga</source>
        <translation>吉</translation>
    </message>
    <message>
        <source>Reports and plots</source>
        <translation>報告和曲線圖</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>報告</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>曲線圖</translation>
    </message>
    <message>
        <source>Open in a new window</source>
        <translation>在新視窗中開啟</translation>
    </message>
    <message>
        <source>Show data</source>
        <translation>顯示資料</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>全部展開</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>全部摺疊</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>User</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>Show values</source>
        <translation>顯示數值</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Inst</source>
        <translation>瞬時</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Show harmonics</source>
        <translation>顯示諧波</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>絕對值</translation>
    </message>
    <message>
        <source>Relative to h01</source>
        <translation>相對於 h01</translation>
    </message>
    <message>
        <source>Relative to RMS</source>
        <translation>相對於有效值</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>字首</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>電能</translation>
    </message>
    <message>
        <source>IL for TDD %1</source>
        <translation>TDD 的 IL %1</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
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
        <translation>電壓互感器</translation>
    </message>
    <message>
        <source>Current transducers</source>
        <translation>電流互感器</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Configuration name</source>
        <translation>配置名稱</translation>
    </message>
    <message>
        <source>Events detection hysteresis</source>
        <translation>事件偵測遲滯</translation>
    </message>
    <message>
        <source>Mains system</source>
        <translation>電網系統</translation>
    </message>
    <message>
        <source>Mains nominal values</source>
        <translation>電網標稱值</translation>
    </message>
    <message>
        <source>Voltage Un</source>
        <translation>電壓 Un</translation>
    </message>
    <message>
        <source>Frequency fn</source>
        <translation>頻率 fn</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Triggering and averaging</source>
        <translation>觸發和平均</translation>
    </message>
    <message>
        <source>Averaging period:</source>
        <translation>平均週期:</translation>
    </message>
    <message>
        <source>Triggering:</source>
        <translation>觸發:</translation>
    </message>
    <message>
        <source>Scheduled logging</source>
        <translation>定時記錄</translation>
    </message>
    <message>
        <source>Additional measurements</source>
        <translation>附加測量</translation>
    </message>
    <message>
        <source>N-conductor current</source>
        <translation>N 線電流</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>測量值</translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation>計算值</translation>
    </message>
    <message>
        <source>N-PE voltage</source>
        <translation>N-PE 電壓</translation>
    </message>
    <message>
        <source>Probes type</source>
        <translation>探頭類型</translation>
    </message>
    <message>
        <source>max = </source>
        <translation>最大 = </translation>
    </message>
    <message>
        <source>Current limit</source>
        <translation>電流限值</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvPowerCoefficients</name>
    <message>
        <source>Power factor</source>
        <translation>功率因數</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>記錄事件</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max tan(φ) L+</source>
        <translation>最大 tan(φ) L+</translation>
    </message>
    <message>
        <source>Min tan(φ) L+</source>
        <translation>最小 tan(φ) L+</translation>
    </message>
    <message>
        <source>Max tan(φ) C- </source>
        <translation>最大 tan(φ) C- </translation>
    </message>
    <message>
        <source>Min tan(φ) C- </source>
        <translation>最小 tan(φ) C- </translation>
    </message>
    <message>
        <source>Max tan(φ) L-  </source>
        <translation>最大 tan(φ) L-  </translation>
    </message>
    <message>
        <source>Min tan(φ) L-  </source>
        <translation>最小 tan(φ) L-  </translation>
    </message>
    <message>
        <source>Max tan(φ) C+</source>
        <translation>最大 tan(φ) C+</translation>
    </message>
    <message>
        <source>Min tan(φ) C+</source>
        <translation>最小 tan(φ) C+</translation>
    </message>
    <message>
        <source>tan(φ) (4-quadrant)</source>
        <translation>tan(φ)（四象限）</translation>
    </message>
    <message>
        <source>Max tan(φ)</source>
        <translation>最大 tan(φ)</translation>
    </message>
    <message>
        <source>Min tan(φ)</source>
        <translation>最小 tan(φ)</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvPowerEnergy</name>
    <message>
        <source>Active energy Ep</source>
        <translation>有功電能 Ep</translation>
    </message>
    <message>
        <source>Reactive energy Eq (4-quadrant)</source>
        <translation>無功電能 Eq（四象限）</translation>
    </message>
    <message>
        <source>Apparent energy Es</source>
        <translation>視在電能 Es</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>記錄</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>記錄事件</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>(qI)   Max EQL+</source>
        <translation>(qI)   最大 EQL+</translation>
    </message>
    <message>
        <source>(qII)  Max EQC-</source>
        <translation>(qII)  最大 EQC-</translation>
    </message>
    <message>
        <source>(qIII) Max EQL-</source>
        <translation>(qIII) 最大 EQL-</translation>
    </message>
    <message>
        <source>(qIV) Max EQC+</source>
        <translation>(qIV) 最大 EQC+</translation>
    </message>
    <message>
        <source>Reactive energy Eq</source>
        <translation>無功電能 Eq</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvPowerPower</name>
    <message>
        <source>Reactive power calculation method</source>
        <translation>無功功率計算方法</translation>
    </message>
    <message>
        <source>IEEE 1459</source>
        <translation>IEEE 1459</translation>
    </message>
    <message>
        <source>Budeanu</source>
        <translation>布德亞努 (Budeanu)</translation>
    </message>
    <message>
        <source>Active power P</source>
        <translation>有功功率 P</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>無功功率</translation>
    </message>
    <message>
        <source>Apparent power S</source>
        <translation>視在功率 S</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>畸變功率</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>記錄事件</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>Reactive power Q_B</source>
        <translation>無功功率 Q_B</translation>
    </message>
    <message>
        <source>Distortion power D</source>
        <translation>畸變功率 D</translation>
    </message>
    <message>
        <source>Reactive power Q_1</source>
        <translation>無功功率 Q_1</translation>
    </message>
    <message>
        <source>Distortion power S_N</source>
        <translation>畸變功率 S_N</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvSettingsPreview</name>
    <message>
        <source>Settings []</source>
        <translation>設定 []</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardAdditional</name>
    <message>
        <source>Control Signals</source>
        <translation>控制訊號</translation>
    </message>
    <message>
        <source>Time interval</source>
        <translation>時間間隔</translation>
    </message>
    <message>
        <source>% of measurements</source>
        <translation>測量值的 %</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>訊號</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>閾值</translation>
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
        <translation>0.1</translation>
    </message>
    <message>
        <source>0.5</source>
        <translation>0.5</translation>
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
        <translation>tan(φ) 係數</translation>
    </message>
    <message>
        <source>Coefficient tan(φ) less than</source>
        <translation>tan(φ) 係數小於</translation>
    </message>
    <message>
        <source>*Note, threshold set on 0.00 value means no evaluation.</source>
        <translation>*注意：閾值設為 0.00 表示不進行評估。</translation>
    </message>
    <message>
        <source>15-minutes tan(φ) (4-quadrant)</source>
        <translation>15 分鐘 tan(φ)（四象限）</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)L+ (1st quarter) less than</source>
        <translation>15 分鐘 tan(φ)L+（第一象限）小於</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)C- (2nd quarter) greater than</source>
        <translation>15 分鐘 tan(φ)C-（第二象限）大於</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)L- (3rd quarter) less than</source>
        <translation>15 分鐘 tan(φ)L-（第三象限）小於</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)C+ (4th quarter) greater than</source>
        <translation>15 分鐘 tan(φ)C+（第四象限）大於</translation>
    </message>
    <message>
        <source>15-minutes coefficients</source>
        <translation>15 分鐘係數</translation>
    </message>
    <message>
        <source>15-minutes powers recording</source>
        <translation>15 分鐘功率記錄</translation>
    </message>
    <message>
        <source>15-minutes tan(φ) recording</source>
        <translation>15 分鐘 tan(φ) 記錄</translation>
    </message>
    <message>
        <source>Power Factor</source>
        <translation>功率因數</translation>
    </message>
    <message>
        <source>10-minutes PF ≥</source>
        <translation>10 分鐘 PF ≥</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardBase</name>
    <message>
        <source>Time interval</source>
        <translation>時間間隔</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>閾值</translation>
    </message>
    <message>
        <source>% of measurements</source>
        <translation>測量值的 %</translation>
    </message>
    <message>
        <source>100% of measurements</source>
        <translation>100% 的測量值</translation>
    </message>
    <message>
        <source>% of measurements (T1)</source>
        <translation>測量值的 % (T1)</translation>
    </message>
    <message>
        <source>100% of measurements (T2)</source>
        <translation>100% 的測量值 (T2)</translation>
    </message>
    <message>
        <source>Name of standard</source>
        <translation>標準名稱</translation>
    </message>
    <message>
        <source>Averaging period</source>
        <translation>平均週期</translation>
    </message>
    <message>
        <source>Basic:</source>
        <translation>基本:</translation>
    </message>
    <message>
        <source>Additional:</source>
        <translation>附加:</translation>
    </message>
    <message>
        <source>Mains frequency</source>
        <translation>電網頻率</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>允許偏差</translation>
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
        <translation>電網頻率（非同步連接）</translation>
    </message>
    <message>
        <source>Slow voltage changes</source>
        <translation>緩慢電壓變化</translation>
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
        <translation>允許偏差 U&lt;sub&gt;1%&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Tolerance U&lt;sub&gt;99%&lt;/sub&gt;</source>
        <translation>允許偏差 U&lt;sub&gt;99%&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>短時閃變嚴重度 Pst</translation>
    </message>
    <message>
        <source>[---]</source>
        <translation>[---]</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>長時閃變嚴重度 Plt</translation>
    </message>
    <message>
        <source>Voltage unbalance U2/U1</source>
        <translation>電壓不平衡 U2/U1</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>Voltage unbalance U0/U1</source>
        <translation>電壓不平衡 U0/U1</translation>
    </message>
    <message>
        <source>Voltage unbalance</source>
        <translation>電壓不平衡</translation>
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
        <translation>閃變嚴重度</translation>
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
        <translation>頻率</translation>
    </message>
    <message>
        <source>Under extreme</source>
        <translation>極低</translation>
    </message>
    <message>
        <source>f &lt;</source>
        <translation>f &lt;</translation>
    </message>
    <message>
        <source>Under</source>
        <translation>偏低</translation>
    </message>
    <message>
        <source>≤ f &lt;</source>
        <translation>≤ f &lt;</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>偏高</translation>
    </message>
    <message>
        <source>Over extreme</source>
        <translation>極高</translation>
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
        <translation>標準</translation>
    </message>
    <message>
        <source>Enable logging according to:</source>
        <translation>啟用記錄，依據:</translation>
    </message>
    <message>
        <source>Averaging period</source>
        <translation>平均週期</translation>
    </message>
    <message>
        <source>Basic:</source>
        <translation>基本:</translation>
    </message>
    <message>
        <source>Additional:</source>
        <translation>附加:</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardEvents</name>
    <message>
        <source>Swells</source>
        <translation>驟升</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>閾值</translation>
    </message>
    <message>
        <source>% Un</source>
        <translation>% Un</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>中斷</translation>
    </message>
    <message>
        <source>Short term/long term interruption threshold</source>
        <translation>短時/長時中斷閾值</translation>
    </message>
    <message>
        <source>[s]</source>
        <translation>[s]</translation>
    </message>
    <message>
        <source>Transient interruption threshold</source>
        <translation>瞬時中斷閾值</translation>
    </message>
    <message>
        <source>i &lt;</source>
        <translation>i &lt;</translation>
    </message>
    <message>
        <source>Short term interruption threshold</source>
        <translation>短時中斷閾值</translation>
    </message>
    <message>
        <source>≤ i &lt;</source>
        <translation>≤ i &lt;</translation>
    </message>
    <message>
        <source>Long term interruption threshold</source>
        <translation>長時中斷閾值</translation>
    </message>
    <message>
        <source>Very long term interruption threshold</source>
        <translation>超長時中斷閾值</translation>
    </message>
    <message>
        <source>Catastrophic interruption threshold</source>
        <translation>災難性中斷閾值</translation>
    </message>
    <message>
        <source>≤ i</source>
        <translation>≤ i</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>驟降</translation>
    </message>
    <message>
        <source>Rapid Voltage Changes (RVC)</source>
        <translation>快速電壓變化 (RVC)</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>遲滯</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardHarmonics</name>
    <message>
        <source>Time interval</source>
        <translation>時間間隔</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>閾值</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>% of measurements</source>
        <translation>測量值的 %</translation>
    </message>
    <message>
        <source>100% of measurements</source>
        <translation>100% 的測量值</translation>
    </message>
    <message>
        <source>% of measurements (3 s)</source>
        <translation>測量值的 %（3 s）</translation>
    </message>
    <message>
        <source>% of measurements (10 min)</source>
        <translation>測量值的 %（10 min）</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits</source>
        <translation>諧波幅值限值</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>Harmonic factor</source>
        <translation>諧波係數</translation>
    </message>
    <message>
        <source>+KU [%]</source>
        <translation>+KU [%]</translation>
    </message>
    <message>
        <source>% of measurements (T1)</source>
        <translation>測量值的 % (T1)</translation>
    </message>
    <message>
        <source>100% of measurements (T2)</source>
        <translation>100% 的測量值 (T2)</translation>
    </message>
    <message>
        <source>Voltage harmonics amplitudes</source>
        <translation>電壓諧波幅值</translation>
    </message>
    <message>
        <source>Threshold [%]</source>
        <translation>閾值 [%]</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>Current harmonics amplitudes</source>
        <translation>電流諧波幅值</translation>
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
        <translation>顯示諧波</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶</translation>
    </message>
    <message>
        <source>7 ≤ h &lt; 11
[%]</source>
        <translation>7 ≤ h &lt; 11
[%]</translation>
    </message>
    <message>
        <source>Limits of odd harmonics</source>
        <translation>奇次諧波限值</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" vertical-align:sub;"&gt;Even harmonics limits [%]: odd harmonics above *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" vertical-align:sub;"&gt;偶次諧波限值 [%]：高於 * 的奇次諧波&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Limits of odd and even harmonics</source>
        <translation>奇次和偶次諧波限值</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>電壓</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>電流</translation>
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
        <translation>電壓間諧波幅值</translation>
    </message>
    <message>
        <source>Time interval</source>
        <translation>時間間隔</translation>
    </message>
    <message>
        <source>100% of measurements</source>
        <translation>100% 的測量值</translation>
    </message>
    <message>
        <source>(T2)</source>
        <translation>(T2)</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits</source>
        <translation>間諧波幅值限值</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardPreview</name>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>諧波</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>附加</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>間諧波</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvTimelineSelector</name>
    <message>
        <source>Quick summary</source>
        <translation>快速摘要</translation>
    </message>
    <message>
        <source>List</source>
        <translation>清單</translation>
    </message>
    <message>
        <source>Data analysis</source>
        <translation>資料分析</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>The temporary folder cannot take the recording.</source>
        <translation>暫存資料夾無法容納該記錄。</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvVoltageAdditional</name>
    <message>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <source>Crest factor</source>
        <translation>峰值因數</translation>
    </message>
    <message>
        <source>Unbalance and symmetrical components</source>
        <translation>不平衡和對稱分量</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>閃變</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>記錄事件</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>短時閃變嚴重度 Pst</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>長時閃變嚴重度 Plt</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvVoltageBase</name>
    <message>
        <source>Phase-to-phase voltage</source>
        <translation>線電壓</translation>
    </message>
    <message>
        <source>Log according to global averaging (average value)</source>
        <translation>按全局平均記錄（平均值）</translation>
    </message>
    <message>
        <source>Log waveforms after each averaging period</source>
        <translation>每個平均週期後記錄波形</translation>
    </message>
    <message>
        <source>Min/Max calculation period:</source>
        <translation>最小/最大值計算週期:</translation>
    </message>
    <message>
        <source>Log rapid voltage changes (RVC)</source>
        <translation>記錄快速電壓變化 (RVC)</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>閾值</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>遲滯</translation>
    </message>
    <message>
        <source>%Un</source>
        <translation>%Un</translation>
    </message>
    <message>
        <source>Log waveforms and RMS 1/2</source>
        <translation>記錄波形和 RMS 1/2</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>記錄事件</translation>
    </message>
    <message>
        <source>Voltage channel</source>
        <translation>電壓通道</translation>
    </message>
    <message>
        <source>Swells</source>
        <translation>驟升</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>驟降</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>中斷</translation>
    </message>
    <message>
        <source>N-PE voltage over limit</source>
        <translation>N-PE 電壓超限</translation>
    </message>
    <message>
        <source>Waveshape variations</source>
        <translation>波形變化</translation>
    </message>
    <message>
        <source>Hold-off time</source>
        <translation>抑制時間</translation>
    </message>
    <message>
        <source>Phase jumps</source>
        <translation>相位跳變</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Log L+/L- voltage</source>
        <translation>記錄 L+/L- 電壓</translation>
    </message>
    <message>
        <source>Feature not supported by chosen analyzer</source>
        <translation>所選分析儀不支援此功能</translation>
    </message>
    <message>
        <source>Log waveforms</source>
        <translation>記錄波形</translation>
    </message>
    <message>
        <source>Phase voltage</source>
        <translation>相電壓</translation>
    </message>
    <message>
        <source>Phase voltage DC</source>
        <translation>相電壓直流分量</translation>
    </message>
    <message>
        <source>Phase-to-phase voltage DC</source>
        <translation>線電壓直流分量</translation>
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
        <translation>波蘭語</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>English (US)</source>
        <translation>英語（美國）</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄語</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>烏克蘭語</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>簡體中文</translation>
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
        <translation> 最大 = </translation>
    </message>
    <message>
        <source> (min. hardware HWg required)</source>
        <translation> (需要最低硬體版本 HWg)</translation>
    </message>
</context>
<context>
    <name>Vtl::ConfigurationActionChoiceDialog</name>
    <message>
        <source>Recording settings wizard</source>
        <translation>記錄設定精靈</translation>
    </message>
    <message>
        <source>Start recording settings wizard for easy analyzer set up. Send settings to an analyzer and start a power study recording.</source>
        <translation>啟動記錄設定精靈，輕鬆設定分析儀。將設定發送到分析儀並開始電能質量記錄。</translation>
    </message>
    <message>
        <source>Advanced recording settings</source>
        <translation>進階記錄設定</translation>
    </message>
    <message>
        <source>Open recording settings window for advanced settings. Send settings to analyzer and start a power study recording.</source>
        <translation>開啟記錄設定視窗進行進階設定。將設定發送到分析儀並開始電能質量記錄。</translation>
    </message>
    <message>
        <source>Open settings file</source>
        <translation>開啟設定檔案</translation>
    </message>
    <message>
        <source>Open saved settings file. Send settings to an analyzer and start a power study recording.</source>
        <translation>開啟已儲存的設定檔案。將設定發送到分析儀並開始電能質量記錄。</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>記錄設定</translation>
    </message>
    <message>
        <source>Use only advanced recording settings</source>
        <translation>僅使用進階記錄設定</translation>
    </message>
    <message>
        <source>The recording settings wizard is not available in this version of the program. Use the advanced recording settings.</source>
        <translation>本版本程式不提供記錄設定精靈。請使用進階記錄設定。</translation>
    </message>
</context>
<context>
    <name>Vtl::NewVersionDialog</name>
    <message>
        <source>NEW_VERSION_DIALOG_TITLE</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>NEW_VERSION_INFORMATION</source>
        <translation>應用程式已發佈新版本。</translation>
    </message>
    <message>
        <source>NEW_VERSION_QUESTION</source>
        <translation>是否立即安裝？</translation>
    </message>
    <message>
        <source>DONT_ASK_AGAIN_FOR_THIS_VERSION</source>
        <translation>此版本不再詢問</translation>
    </message>
</context>
<context>
    <name>Vtl::NewVersionInstallationFailureDialog</name>
    <message>
        <source>NEW_VERSION__INSTALLATION_FAILURE_DIALOG_TITLE</source>
        <translation>應用程式更新失敗</translation>
    </message>
    <message>
        <source>NEW_VERSION_INSTALLTION_FAILURE_INFORMATION</source>
        <translation>更新到新版本的應用程式失敗。</translation>
    </message>
    <message>
        <source>NEW_VERSION_INSTALLTION_FAILURE_ADDITIONAL_INFORMATION</source>
        <translation>如果問題仍然存在，請從我們的網站下載安裝程式。</translation>
    </message>
</context>
<context>
    <name>Vtl::NewVersionInstallationHandler</name>
    <message>
        <source>DOWNLOADING_NEW_VERSION</source>
        <translation>正在下載新版本</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vtl::RegistrationTimeline</name>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
    </message>
</context>
<context>
    <name>Vtl::StartupUpdateCheck</name>
    <message>
        <source>DOWNLOADING_FIRMWARE</source>
        <translation>正在下載韌體</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Vtl::StartupWindowDialog</name>
    <message>
        <source>Set up and recording</source>
        <translation>設定與記錄</translation>
    </message>
    <message>
        <source>Set up an analyzer and start a power study recording.</source>
        <translation>設定分析儀並開始電能質量記錄。</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>即時模式</translation>
    </message>
    <message>
        <source>View waveforms, phasors and measurements values in real time.</source>
        <translation>即時檢視波形、相量和測量值。</translation>
    </message>
    <message>
        <source>Get recorded data</source>
        <translation>取得記錄的資料</translation>
    </message>
    <message>
        <source>Get data from an analyzer. View results in plots and tables. Analyze and create reports.</source>
        <translation>從分析儀取得資料。以曲線圖和表格檢視結果。進行分析並生成報告。</translation>
    </message>
    <message>
        <source>Open data file</source>
        <translation>開啟資料檔案</translation>
    </message>
    <message>
        <source>Open a saved data file. View results in plots and tables. Analyze and create reports.</source>
        <translation>開啟已儲存的資料檔案。以曲線圖和表格檢視結果。進行分析並生成報告。</translation>
    </message>
    <message>
        <source>Startup window</source>
        <translation>啟動視窗</translation>
    </message>
    <message>
        <source>Select an action:</source>
        <translation>選擇操作:</translation>
    </message>
    <message>
        <source>Show this window during startup</source>
        <translation>啟動時顯示此視窗</translation>
    </message>
</context>
<context>
    <name>Vtl::WiFiAccessPointSettings</name>
    <message>
        <source>Settings:</source>
        <translation>設定:</translation>
    </message>
    <message>
        <source>Network name (SSID)</source>
        <translation>網絡名稱 (SSID)</translation>
    </message>
    <message>
        <source>Desired SSID of WiFi network broadcasted by the analyzer</source>
        <translation>分析儀所廣播 WiFi 網絡的期望 SSID</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密碼</translation>
    </message>
    <message>
        <source>Desired password of WiFi network broadcasted by the analyzer</source>
        <translation>分析儀所廣播 WiFi 網絡的期望密碼</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>確認密碼</translation>
    </message>
    <message>
        <source>Confirmation of desired password of WiFi network broadcasted by the analyzer</source>
        <translation>確認分析儀所廣播 WiFi 網絡的期望密碼</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>恢復預設</translation>
    </message>
    <message>
        <source>Restores default settings</source>
        <translation>恢復預設設定</translation>
    </message>
</context>
<context>
    <name>Vtl::WiFiSettings</name>
    <message>
        <source>WiFi Settings:</source>
        <translation>WiFi 設定:</translation>
    </message>
    <message>
        <source>Access Point</source>
        <translation>存取點</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>客戶端</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Discard changed settings</source>
        <translation>放棄更改的設定</translation>
    </message>
    <message>
        <source>Save settings to the analyzer database</source>
        <translation>將設定儲存到分析儀資料庫</translation>
    </message>
    <message>
        <source>Save settings to the analyzer database and send them to the analyzer</source>
        <translation>將設定儲存到分析儀資料庫並發送到分析儀</translation>
    </message>
    <message>
        <source>Feature not supported in current firmware version. Update the analyzer's firmware</source>
        <translation>目前韌體版本不支援此功能。請更新分析儀韌體</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizard</name>
    <message>
        <source>Recording settings wizard</source>
        <translation>記錄設定精靈</translation>
    </message>
    <message>
        <source>Triggering</source>
        <translation>觸發</translation>
    </message>
    <message>
        <source>Please select recording trigger</source>
        <translation>請選擇記錄觸發方式</translation>
    </message>
    <message>
        <source>Measurement interval</source>
        <translation>測量間隔</translation>
    </message>
    <message>
        <source>Please select measurement interval</source>
        <translation>請選擇測量間隔</translation>
    </message>
    <message>
        <source>&lt;b&gt;Remember!&lt;/b&gt; Lower measurement interval time will result in greater volume of registered data. If you plan long term recording consider setting higher measurement interval time.</source>
        <translation>&lt;b&gt;請注意！&lt;/b&gt;測量間隔時間越短，記錄的資料量越大。如計劃長期記錄，請考慮設定較長的測量間隔時間。</translation>
    </message>
    <message>
        <source>Probes type</source>
        <translation>探頭類型</translation>
    </message>
    <message>
        <source>Please select probes type</source>
        <translation>請選擇探頭類型</translation>
    </message>
    <message>
        <source>[V]</source>
        <translation>[V]</translation>
    </message>
    <message>
        <source>Nominal voltage Un</source>
        <translation>標稱電壓 Un</translation>
    </message>
    <message>
        <source>Please select nominal voltage Un value</source>
        <translation>請選擇標稱電壓 Un 的值</translation>
    </message>
    <message>
        <source>[Hz]</source>
        <translation>[Hz]</translation>
    </message>
    <message>
        <source>Nominal frequency fn</source>
        <translation>標稱頻率 fn</translation>
    </message>
    <message>
        <source>Please select nominal frequency fn value</source>
        <translation>請選擇標稱頻率 fn 的值</translation>
    </message>
    <message>
        <source>Mains system</source>
        <translation>電網系統</translation>
    </message>
    <message>
        <source>Please select mains system</source>
        <translation>請選擇電網系統</translation>
    </message>
    <message>
        <source>Recording schedule</source>
        <translation>記錄計劃</translation>
    </message>
    <message>
        <source>Please set up recording schedule</source>
        <translation>請設定記錄計劃</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizardAnalyzerPage</name>
    <message>
        <source>Analyzer</source>
        <translation>分析儀</translation>
    </message>
    <message>
        <source>Please select analyzer model</source>
        <translation>請選擇分析儀型號</translation>
    </message>
    <message>
        <source>Select analyzer:</source>
        <translation>選擇分析儀:</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizardFinalPage</name>
    <message>
        <source>Wizard summary</source>
        <translation>精靈摘要</translation>
    </message>
    <message>
        <source>What would you like to do with your configuration?</source>
        <translation>您希望如何處理此配置？</translation>
    </message>
    <message>
        <source>Send settings</source>
        <translation>發送設定</translation>
    </message>
    <message>
        <source>Send configuration to analyzer.</source>
        <translation>將配置發送到分析儀。</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>儲存設定</translation>
    </message>
    <message>
        <source>Save analyzer configuration to file.</source>
        <translation>將分析儀配置儲存到檔案。</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>Go to Advanced recording settings.</source>
        <translation>轉到進階記錄設定。</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizardPresetPage</name>
    <message>
        <source>Scenarios</source>
        <translation>場景</translation>
    </message>
    <message>
        <source>Please select one of the predefined configuration</source>
        <translation>請選擇一個預定義的配置</translation>
    </message>
    <message>
        <source>Select scenario:</source>
        <translation>選擇場景:</translation>
    </message>
    <message>
        <source>Select standard:</source>
        <translation>選擇標準:</translation>
    </message>
    <message>
        <source>Additional averaging period:</source>
        <translation>附加平均週期:</translation>
    </message>
    <message>
        <source>Scenario %1</source>
        <translation>場景 %1</translation>
    </message>
    <message>
        <source>Standard %1</source>
        <translation>標準 %1</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::PresetScenarioTable</name>
    <message>
        <source>All Parameters</source>
        <translation>全部參數</translation>
    </message>
    <message>
        <source>Data Logging (V, I, Hz, THD)</source>
        <translation>資料記錄 (V, I, Hz, THD)</translation>
    </message>
    <message>
        <source>Power Study / Energy Audit</source>
        <translation>電能質量研究 / 能源審計</translation>
    </message>
    <message>
        <source>Harmonics to Class A</source>
        <translation>A 級諧波</translation>
    </message>
    <message>
        <source>Power Quality to Class A</source>
        <translation>A 級電能質量</translation>
    </message>
    <message>
        <source>Harmonics to Class S</source>
        <translation>S 級諧波</translation>
    </message>
    <message>
        <source>Power Quality to Class S</source>
        <translation>S 級電能質量</translation>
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